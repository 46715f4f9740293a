#pragma once
// One customer's order in the running level; a food id of 0 means no dish in that place.

struct InfoCustomer {
    int ID = 0;
    int IDFood1 = 0;
    int IDFood2 = 0;
    int IDFood3 = 0;
};
