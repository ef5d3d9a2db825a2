#pragma once
// The meals of each day of a meal-quantity row (REFEICAOQTDEDET): supplier,
// meal type, how many and the price of one, dated inside the competence's
// window. Edited under the quantity row, whose right it borrows; the form's
// cards sum the row's meals and their value.
#include <string>

#include "nRuvDMRefeicaoQtde_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

// Sums the meals and their value of one master row (parameters
// PCODIGOEMPRESA, PCODIGOFUNCCONTR, PCODIGOESCALAREFEICAO, PCOMPETREFEICAO).
inline constexpr const char* kSQLRefeicaoQtdeDetTotais = "RefeicaoQtdeDetTotais";

class TnRuvDMRefeicaoQtdeDet : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoQtdeRefeicao; }
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
};

class TnRuvDCRefeicaoQtdeDet : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoQtdeRefeicao; }
};

}  // namespace corvane

namespace nRuvDMRefeicaoQtdeDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRefeicaoQtdeDet_U
