#pragma once
// The per-contract record of a calculation period for the web client: the
// same table, fields, key, selection, row check and deletion clean-up as
// the desktop's (nRuvDMFuncPerCalculo_U), the web client's three details
// declared at creation, the grid's "Recálculo Impostos" button and one
// call, AtualizarDatas, that answers the default values of a new row as a
// JSON object. The call answers only for the company the user selected
// (the module's selection): a request naming another company is refused,
// and a contract is looked up within that company only.
#include <string>
#include <string_view>

#include "nRuvDMFuncPerCalculo_U.h"

namespace corvane {

inline constexpr const char* kClasseCalculoEventoCloud = "TnRuvDMCalculoEventoCloud";
inline constexpr const char* kClasseCalculoRateioCloud = "TnRuvDMCalculoRateioCloud";
inline constexpr const char* kClasseCalculoProfCloud = "TnRuvDMCalculoProfCloud";
inline constexpr const char* kNomeDetalheCalculoEvento = "CalculoEvento";
inline constexpr const char* kNomeDetalheCalculoRateio = "CalculoRateio";
inline constexpr const char* kNomeDetalheCalculoProf = "CalculoProf";
inline constexpr const char* kChaveFuncPerCalculo = "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR";
inline constexpr const char* kBotaoRecalculoImpostosCloud = "RecalculoImpostos";
inline constexpr const char* kMetodoAtualizarDatas = "AtualizarDatas";
inline constexpr const char* kMsgEmpresaNaoSelecionada = "A empresa informada não é a empresa selecionada.";

class TnRuvDMFuncPerCalculoCloud : public TnRuvDMFuncPerCalculo {
 public:
  // The default values of a new row (argument: the row's values as JSON);
  // see the unit's header.
  std::string AtualizarDatas(std::string_view argumentosJSON);

 protected:
  void DeclararDetalhes() override;
  void CriarBotoes() override;
  bool PerguntaAoExcluir() const override { return true; }
  fw::TnTipoDialogo TipoPerguntaExclusao() const override { return fw::TnTipoDialogo::Confirmacao; }
};

}  // namespace corvane

namespace nRuvDMFuncPerCalculoCloud_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPerCalculoCloud_U
