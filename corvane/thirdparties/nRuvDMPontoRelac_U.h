#pragma once
// The time clock's pay items per company (PONTORELAC): for each kind of day
// (TIPOHORARIO 1 Normal to 5 DSR) the first and second overtime items, day
// and night, and the daily limit (minutes) beyond which minutes go to the
// second items; and the company's absence row (TIPOHORARIO 99), whose first
// day and night items take the absence minutes. The relationship module
// shows the kinds of day and, as its detail on the company, the absence row.
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

inline constexpr int kTipoHorarioFaltas = 99;
inline constexpr const char* kCaptionPontoRelacNuvem = "Configuração dos Eventos de Hora Extra";
inline constexpr const char* kCaptionPontoRelac = "Configuração Ponto";

// The kinds of day; its value lists and lookups are the PONTORELAC entries
// of schema/ponto.tbl.
class TnRuvDMPontoRelac : public fw::TnDMClientDataSet {
 public:
  // The company of the selection: its rows, and the company of a new one.
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  // Its caption follows the host: the cloud names what it configures.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DataModuleCreate() override;
};

// The company's absence row: the kind is hidden and always 99, both items
// required.
class TnRuvDMPontoRelacFalta : public fw::TnDMClientDataSet {
 public:
  // The company of the selection: its rows, and the company of a new one.
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
};

class TnRuvDCPontoRelac : public fw::TnDMConsulta {};
class TnRuvDCPontoRelacFalta : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMPontoRelac_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPontoRelac_U
