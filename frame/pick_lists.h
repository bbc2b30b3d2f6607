// Pick lists of the master tables, which other programs maintain. Each follows pick()'s protocol.
#pragma once

namespace dialisis {

void ABMMUTUALES();
void SELECTALIASMUTUALES();
void MOTIVOSEGRESOS();
void PROFESIONALES();
void CENTROS();
// The patients of every centre.
void SELECTALIASPACIENTES();

}  // namespace dialisis
