#pragma once
// The time-clock periods of a contract (PONTOHORA): the initial and final
// date of each period and how many entry/exit pairs its days have. A period
// reads the company's other periods of the same contract and the contract's
// dismissal date (FUNCCONTRATO.DATADEM) and answers whether it may be saved:
// its dates in order, overlapping no other period of the contract, ending no
// later than the dismissal. Each period is the master of its daily marks
// (TnRuvDMControlePontoDet).
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgPontoDataFinalMenor = "Data final não pode ser menor que a data inicial!";
inline constexpr const char* kMsgPontoPeriodoExistente = "Para este período já existe informação inserida. Verifique";
inline constexpr const char* kMsgPontoDemissaoAnterior =
    "A Data de Demissão do Funcionário é Inferior a Data Final informada.";
inline constexpr const char* kNomeBotaoFocoContrato = "SetFocusCodigoFunc";

// Its value lists, the number of pairs' default and the fixed key are the
// PONTOHORA entries of schema/ponto.tbl.
class TnRuvDMPontoHora : public fw::TnDMClientDataSet {
 public:
  // The company of the selection: its rows, and the company of a new one.
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  // A new period without daily rows offers to fill them from the contract's
  // timetables ("Efetuar o preenchimento do horário automaticamente?"), in
  // the same transaction as the period, when someone can answer.
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  // A new number of pairs opens or closes the daily entries' pairs at once.
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  void ChecarOrdemDatas();
  void ChecarSobreposicao();
  void ChecarDemissao();
};

class TnRuvDCPontoHora : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMPontoHora_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPontoHora_U
