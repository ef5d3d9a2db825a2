#pragma once
// The time-clock relationships: global tables, each keyed by the other
// system's code (proposed for a new row), pairing it and its description
// there with the payroll code it stands for: pay items (EVENTORELAC),
// situations (SITUACAORELAC), accounting tables (TABELACTBRELAC), contract
// types (TIPOCONTRRELAC), termination causes (CAUSADEMRELAC), motives
// (MOTIVORELAC) and unions (SINDICATORELAC). Their field facts are the
// entries of schema/relacionamentos.tbl.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgTabelaContabilRelacInvalida = "Código da Tabela Contábil Inválido!";
inline constexpr const char* kMsgTipoContratoRelacInvalido = "Código do Tipo do Contrato Inválido!";

class TnRuvDMEventoRelac : public fw::TnDMClientDataSet {};
class TnRuvDMSituacaoRelac : public fw::TnDMClientDataSet {};
class TnRuvDMTabelaCtbRelac : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
};
// The contract-type lookup offers only the active company's types.
class TnRuvDMTipoContrRelac : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
};
class TnRuvDMCausaDemRelac : public fw::TnDMClientDataSet {};
class TnRuvDMMotivoRelac : public fw::TnDMClientDataSet {};
class TnRuvDMSindicatoRelac : public fw::TnDMClientDataSet {};

// The situations' and contract types' lookups also order by the payroll
// code ("Nome").
class TnRuvDCEventoRelac : public fw::TnDMConsulta {};
class TnRuvDCSituacaoRelac : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};
class TnRuvDCTabelaCtbRelac : public fw::TnDMConsulta {};
class TnRuvDCTipoContrRelac : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};
class TnRuvDCCausaDemRelac : public fw::TnDMConsulta {};
class TnRuvDCMotivoRelac : public fw::TnDMConsulta {};
class TnRuvDCSindicatoRelac : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMRelacionamentosPonto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRelacionamentosPonto_U
