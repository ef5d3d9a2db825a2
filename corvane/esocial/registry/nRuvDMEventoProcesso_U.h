#pragma once
// Pay items tied to judicial or administrative processes: per company, which
// process suspends which kind of incidence (EVENTOPROCESSO, the master) and,
// under it, the pay items concerned with their payroll incidences and the
// eSocial code of the suspended incidence (EVENTOPROCESSODET, the detail).
// The detail's code column follows the master's kind: the master tells it
// through TnRuvNotificarDetalheSingleton whenever its row or kind changes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

inline constexpr const char* kClasseEventoProcesso = "TnRuvDMEventoProcesso";
inline constexpr const char* kClasseEventoProcessoDet = "TnRuvDMEventoProcessoDet";
inline constexpr const char* kClasseDuplicarEventoProcesso = "TnRuvDPDuplicarEventoProcesso";
inline constexpr const char* kBotaoDuplicarEventoProcesso = "nActAbrirProcesso1";
inline constexpr const char* kCaptionDuplicarEventoProcesso = "Duplicar Tabela";

// The kinds offered to companies on layouts before S-1.3 (no PIS/PASEP kind).
inline constexpr const char* kTiposIncidenciaLeiauteAnterior =
    "INSS=1\nINSS Empresa=2\nFGTS=3\nIRRF=4\nContribuição Sindical=6\nTaxa Assistencial=7\n"
    "Custeio Confederativo=8\nMensalidade Sindical=9\nReversão Salarial=10";

inline constexpr const char* kMsgEventoProcessoSindical =
    "Eventos com Processos judicial referente Contribuições Sindical, deixaram de ser enviados ao eSocial com o "
    "layout simplificado, esta informação será guardada apenas para histórico no sistema.";
inline constexpr const char* kMsgEventoProcessoMateriaTributaria =
    "Os processos que alteram \"Tributação dos Eventos\" somente serão aceitos pelo eSocial se o Indicativo da "
    "Matéria for igual \"1-Exclusivamente tributária ou tributária e FGTS\". Revise.";
inline constexpr const char* kMsgEventoProcessoMateriaFGTS =
    "Os processos que alteram \"Tributação dos Eventos\" somente serão aceitos pelo eSocial se o Indicativo da "
    "Matéria for igual 1 ou 7. Revise.";
inline constexpr const char* kMsgEventoProcessoIRRFFuncionario =
    "Para os processos do Tipo de Incidência IRRF deve ser cadastrado o processo para o funcionário na tela "
    "Impostos/Federais/Processo.";

inline constexpr const char* kCaptionSemIncidencia = "Nenhuma Incidência a Configurar";
inline constexpr const char* kCaptionIncidenciaWeb = "Incidência Tributária Suspensa";

// The caption of the suspended-incidence code under a master of kind k, and
// its codes ("text=code" lines); no codes for a kind that configures none
// (the list is then left as it was).
struct TnIncidenciaSuspensa {
  std::string_view caption;
  std::optional<std::string> valores;
};
TnIncidenciaSuspensa IncidenciaSuspensaDoTipo(int tipoIncidencia);

// The message a master row gets on the simplified layout, if any (the row is
// saved all the same).
std::optional<std::string> AvisoEventoProcesso(int empresa, int tipoIncidencia, int processo);

class TnRuvDMEventoProcesso : public TnDMDaEmpresa {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void DepoisCriarDetalhe(fw::TnDMClientDataSet& detalhe, const fw::TnInfoDetalhe& info) override;

 private:
  void TrocarTiposLeiauteAnterior();
  void AbrirDuplicacao();
  void NotificarDetalhe();
};

class TnRuvDMEventoProcessoDet : public TnDMDaEmpresa {
 public:
  void DepoisConfigurar() override;
  void DataModuleDestroy() override;
  void ValidarDado() override;
  void nClientDataSetBeforeInsert() override;

  // The columns set up again for the master's current kind of incidence.
  void ConfigurarColunas();
  fw::TnDMClientDataSet* CurMaster() const { return DmMaster(); }

 private:
  int TipoIncidenciaDoMestre() const;
};

class TnRuvDCEventoProcesso : public TnDMConsultaDaEmpresa {};
class TnRuvDCEventoProcessoDet : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMEventoProcesso_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoProcesso_U
