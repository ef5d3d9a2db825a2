#pragma once
// The variable entries of one pay item, chosen in the header, for every
// worker of the active company and period ("Eventos Variáveis por Evento"):
// the entry base with a pay-item selector. After the base's checks a save
// checks the item's status in the company, its eSocial rubric at the
// period's competence, the other company's default cost centre, the
// judicial-pension beneficiary and the private-pension rules, in that
// order. "Buscar último Valor Calculado" shows only for a row whose period
// is complementary (types 7 and 9).
#include "nRuvDMCadEventoBase_U.h"

namespace corvane {

class TnRuvDMEventoVariavelEve : public TnRuvDMCadEventoBase {
 public:
  TnRuvDMEventoVariavelEve() : TnRuvDMCadEventoBase(false, false) {}
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;

 protected:
  void MostrarBuscarUltimoValor() override;
};

}  // namespace corvane

namespace nRuvDMEventoVariavelEve_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoVariavelEve_U
