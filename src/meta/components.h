#pragma once

/// Lets templates name the views of the shop, the offers, the free coins, the login bonus and the survey.
void RegisterEconomyComponents();
