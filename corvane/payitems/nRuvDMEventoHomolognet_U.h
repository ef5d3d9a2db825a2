#pragma once
// The events of the termination-homologation system (EVENTOHOMOLOGNET) and
// the values each has generated: the pay-item registry names a pay item's
// event here. Codes up to 110 are reserved (up to 100 by the system itself,
// 101 to 110 by us): the module saves codes above 110 only.
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgHomolognetReservadoSistema =
    "Eventos com código inferior ou igual a 100 estão reservados para o homolognet";
inline constexpr const char* kMsgHomolognetReservadoTavirel =
    "Eventos com código entra 101 e 110 estão reservados pelo tavirel para o homolognet";
inline constexpr int kUltimoEventoHomolognetSistema = 100;
inline constexpr int kUltimoEventoHomolognetReservado = 110;

// The refusal of a code saved through the module; empty when it may be saved.
std::string ProblemaCodigoEventoHomolognet(int codigo);

// Whether PREENCHIMENTOCAMPOS holds marked values of the check list only
// ("1;3": Valor and Percentual), each once; empty holds none.
bool PreenchimentoHomolognetValido(std::string_view marcados);

class TnRuvDMEventoHomolognet : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;

 private:
  void ChecarCodigoReservado();
  void ChecarPreenchimento();
};

class TnRuvDCEventoHomolognet : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMEventoHomolognet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoHomolognet_U
