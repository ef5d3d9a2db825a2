#pragma once
// The eSocial layer of a user context: eSocialRuv() gives its TnESocial,
// which reads a company's eSocial configuration (ESOCIALCFG, by validity
// date) and the transmission service's switches (ESOCIALCFGSERVICO) once
// and keeps them until AtualizarEmpresas or Recarregar; and TneSocialUtil's
// layout and phase tests, which ask that configuration.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

class TnEventoESocial;

// Stored value of ESOCIALTRANSACAO.VERSAOLEIAUTEESOCIAL (and the number a
// company's configuration may hold). The order is the government's: a later
// layout has a greater value; 11 is S-1.2 and 12 the version after it.
enum class TneSocialVersaoLeiaute : int {
  nvlNaoInformado = 0,
  nvl02_01_00 = 1,
  nvl02_02_00 = 2,
  nvl02_03_00 = 3,
  nvl02_04_00 = 4,
  nvl02_04_01 = 5,
  nvl02_04_02 = 6,
  nvl02_05_00 = 7,
  nvlS01_00_00 = 8,
  nvlS01_00_00_NT_06_2022 = 9,
  nvlS01_01_00 = 10,
  nvlS01_02_00 = 11,
  nvlS01_03_00 = 12,
};
inline constexpr TneSocialVersaoLeiaute kVersaoLeiauteAtual = TneSocialVersaoLeiaute::nvlS01_03_00;

inline int EnumToValue(TneSocialVersaoLeiaute v) { return static_cast<int>(v); }
// Throws EConvertError for a value outside the enumeration.
TneSocialVersaoLeiaute VersaoLeiauteDeValor(int valor);
// "S-1.3", "2.5", "2.4.02", "S-1.0 NT 06/2022".
std::string NomeVersaoLeiaute(TneSocialVersaoLeiaute v);
// The text a configuration holds: the stored value ("12"), the name
// ("S-1.3", "S_01_03_00", "02_05_00", "2.5"). Empty: the current layout.
// Throws EConvertError naming the text when it is none of them.
TneSocialVersaoLeiaute LerVersaoLeiaute(std::string_view texto);

// Environment (tpAmb): 0 only as "every environment" in filters.
inline constexpr int kAmbienteTodos = 0;
inline constexpr int kAmbienteProducao = 1;
inline constexpr int kAmbienteProducaoRestrita = 2;

// Block status (BLOQUEIOESOCIAL): 1 free; 4 a failed certificate check,
// which still lets the registry's work go on (the transmission monitor
// passes 1 only).
inline constexpr int kBloqueioLivre = 1;
inline constexpr int kBloqueioCertificado = 4;

// The block statuses as texts, for "Empresa bloqueada: " + the text.
FW_ENUMERACAO(TneSocialBloqueio, bqNaoInformado, bqLiberada, bqBloqueada, bqBloqueadaEnvio, bqCertificadoInvalido)
class TneSocialBloqueioEnum : public fw::TnEnumTipo<TneSocialBloqueio, TneSocialBloqueioEnum> {
 public:
  static std::vector<std::string> ListaNomes() {
    return {"Não Informado", "Liberada", "Bloqueada", "Bloqueada para Envio",
            "Certificado Digital Inválido"};
  }
};
FW_CLASSE_ENUM(TneSocialBloqueio, TneSocialBloqueioEnum)

// The PPP/SST options of CFGPPPSST.UTILIZAPPPSST the layer reads: 0 neither
// the PPP nor the SST events from this system, 1 the PPP of before the SST
// events, 4 the SST data imported from XML; 2 and 3 send the SST events.
inline constexpr int kPPPSSTNaoUtiliza = 0;
inline constexpr int kPPPSSTAnteriorESocial = 1;
inline constexpr int kPPPSSTEnviaSST = 2;
inline constexpr int kPPPSSTEnviaSSTIntegracao = 3;
inline constexpr int kPPPSSTImportacaoXML = 4;
// Whether the option has this system send the SST events (any but 0 and 4).
inline constexpr bool OpcaoPPPSSTEnviaSST(int opcao) {
  return opcao != kPPPSSTNaoUtiliza && opcao != kPPPSSTImportacaoXML;
}

// A company's CFGPPPSST row: from DATAINICIOPPPSST on, its PPP/SST option
// and whether it keeps a medical-control programme (PCMSO).
struct TnCFGPPPSST {
  fw::TnData dataInicio;
  int utilizaPPPSST = kPPPSSTNaoUtiliza;
  bool possuiPCMSO = false;
};

// A company's configuration in force on a date.
struct TnCFGEmpresa {
  int codigoEmpresa = 0;
  fw::TnData dataInicial;
  int tipoAmbiente = kAmbienteProducaoRestrita;
  int faseamento = 1;
  int bloqueioESocial = kBloqueioLivre;
  bool gerouIniciais = false;       // GEROUINICIAIS: the eSocial initial load
  bool gerouIniciaisReinf = false;  // GEROUINICIAISREINF: the EFD-Reinf initial load
  int classifTrib = 0;          // 0 when not informed
  int desoneraFolha = 0;
  std::string idTabRubr;
  int tipoInsc = 0;             // 1 CNPJ, 2 CPF; 0 not informed
  std::string inscrFederal;     // digits only
  bool utilizarOutorga = false;
  std::string certificado;      // path of the PKCS#12 file; never its password
  std::optional<fw::TnDataHora> vencimentoCertificado;
  TneSocialVersaoLeiaute versaoLeiauteESocial = kVersaoLeiauteAtual;
  std::string versaoLeiauteReinf;  // "2.01.02" as configured; empty: the current one
  int tamanhoMaxLoteKB = 0;     // 0: the service's own limit
  bool utilizaPPP = false;      // the occupational-health (PPP/SST) events are sent
  // DATACORTEESOCIAL: leaves starting on or before it were in course when the
  // company joined eSocial; none when not typed.
  std::optional<fw::TnData> dataCorte;
  // The CFGPPPSST row in force on the date the configuration was asked for;
  // none when the company has no row starting on or before it.
  std::optional<TnCFGPPPSST> pppSST;

  bool EhProducao() const { return tipoAmbiente == kAmbienteProducao; }
  bool GetGerouIniciais() const { return gerouIniciais; }
  // By bookkeeping: 1 eSocial, 2 EFD-Reinf.
  bool GetGerouIniciais(int escrituracao) const { return escrituracao == 2 ? gerouIniciaisReinf : gerouIniciais; }
  bool PodeTrabalhar() const { return bloqueioESocial == kBloqueioLivre || bloqueioESocial == kBloqueioCertificado; }
  // The eight-digit root of a CNPJ, the whole CPF: the employer's inscription in the events.
  std::string InscricaoEmpregador() const;
};

// The transmission service's row (code 1) of ESOCIALCFGSERVICO.
struct TnCFGServico {
  bool ativo = false;
  int tipoExecucao = 0;
  int numeroThreads = 1;
  bool gravarLogDetalhe = false;
};

class TnESocial {
 public:
  TnESocial() = default;

  // The configuration in force on the date (today when not given): the row
  // with the latest DATAINICIAL not after it, else the earliest row. Throws
  // EDatabaseError naming the company when it has no row.
  // Its pppSST is the company's CFGPPPSST row in force on that date.
  const TnCFGEmpresa& PegarCFGEmpresa(int codigoEmpresa, std::optional<fw::TnData> data = {}, bool recarregar = false);
  bool TemCFGEmpresa(int codigoEmpresa);
  // The company's CFGPPPSST row in force on the date (the latest start not
  // after it); none when no row starts by then or the database has no such table.
  std::optional<TnCFGPPPSST> PegarCFGPPPSST(int codigoEmpresa, fw::TnData data);
  // Forgets the company's CFGPPPSST rows (a row was saved or deleted).
  void AtualizarPPPSST(int codigoEmpresa);
  // The DATAINICIAL from which the company's configuration has kept it on
  // the layout or a later one up to the row in force today (the first of
  // that run of rows); nullopt when today's row is on an earlier layout or
  // the company has no configuration.
  std::optional<fw::TnData> InicioConfiguracaoLeiaute(int codigoEmpresa, TneSocialVersaoLeiaute versao);
  // The event object of the company's event (nEventoESocial_U.h); nullptr
  // for an unknown event.
  std::unique_ptr<TnEventoESocial> Evento(int codigoEmpresa, std::string_view evento) const;
  const TnCFGServico& PegarCFGServico(bool recarregar = false);
  // The system option OPCAOSISTEMA.USARMONITORTRANSMISSAOEVENTO (read once,
  // until Recarregar): the system runs the transmission monitor.
  bool GetUsarMonitorTransmissaoEventos();

  // Forgets the cached configuration of the companies primeira..ultima
  // (0..0: all); ambiente is kept for the callers' form and not used.
  void AtualizarEmpresas(int ambiente = kAmbienteTodos, int primeira = 0, int ultima = 0);
  void Recarregar();

  // Data-import mode: the transactions it records come from an import.
  void SetEhImportacaoDados(bool importacao) { importacao_ = importacao; }
  bool EhImportacaoDados() const { return importacao_; }

  // Extra links table -> event, for tables of later subsystems the catalogue
  // does not name (and tests).
  void RelacionarTabelaEvento(std::string_view tabela, std::string_view evento);
  // The event an operation on the table records: the extra links first,
  // then the catalogue; empty when none.
  std::string EventoDaTabela(std::string_view tabela, int operacao) const;

  // The connection the layer reads with: the context's.
  void DefinirContexto(fw::TnContextoHost* contexto) { contexto_ = contexto; }
  fw::TnDMConexao& Conexao() const;
  fw::TnContextoHost& Contexto() const;

 private:
  const std::vector<TnCFGEmpresa>& LinhasEmpresa(int codigoEmpresa, bool recarregar);

  fw::TnContextoHost* contexto_ = nullptr;
  const std::vector<TnCFGPPPSST>& LinhasPPPSST(int codigoEmpresa);

  std::map<int, std::vector<TnCFGEmpresa>> empresas_;
  std::map<int, std::vector<TnCFGPPPSST>> pppSST_;
  // The configurations handed out, each with the PPP/SST row of its date.
  std::map<std::pair<int, fw::TnData>, TnCFGEmpresa> comPPPSST_;
  std::optional<TnCFGServico> servico_;
  std::optional<bool> usarMonitor_;
  std::map<std::string, std::string, std::less<>> tabelasExtras_;
  bool importacao_ = false;
};

// The context's TnESocial (the current context when none is given).
TnESocial& eSocialRuv();
TnESocial& eSocialRuv(fw::TnContextoHost& contexto);

// The layout and phase tests the modules call, each for a company of the
// current context. A company without configuration is on no layout (false).
namespace TneSocialUtil {
// The company has an eSocial configuration (ESOCIALCFG).
bool EmpresaTemCFGeSocial(int codigoEmpresa);
// The company's SST events go out for facts of the date: its phase covers
// the SST event kind (4) on it and its PPP/SST row in force sends them.
bool EnviaEventosSST(int codigoEmpresa, fw::TnData data);
bool ConferirVersaoLeiaute(int codigoEmpresa, TneSocialVersaoLeiaute versao);
bool ConferirVersaoLeiaute(int codigoEmpresa, int versao);
bool EhLeiauteSimplicado01_00_00(int codigoEmpresa);
bool EhLeiauteSimplicado01_00_00_NT_06_2022(int codigoEmpresa);
bool EhLeiauteSimplicado01_01_00(int codigoEmpresa);
bool EhLeiauteSimplificado01_02_00(int codigoEmpresa);
// Whether the S-1.2 rules apply to the lawsuit of the worker's CPF and
// sequence: the company is on S-1.2 or a later layout, whatever the date of
// the sentence.
bool ValidarLeiaute0102ComSentencaLeiaute0101(int codigoEmpresa, std::string_view nrProcTrab,
                                              std::string_view cpfTrab, int ideSeqTrab);
// The age in full years from which the CPF of a dependant or beneficiary is
// asked: 8 on the layouts up to S-1.2; 0 (any age) from S-1.3 on, whose
// cpfDep is required of every income-tax dependant.
int IdadeObrigatoriaCPFDependente(int codigoEmpresa);
// BLOQUEIOESOCIAL; 1 or 4 let work go on. Throws for a company without configuration.
int PegarStatusBloqueadaEsocial(int codigoEmpresa);
// The company's implementation phase (FASEAMENTO) and whether it reached the phase.
int PegarFaseamento(int codigoEmpresa);
bool AtendeFaseamento(int codigoEmpresa, int fase);
// ESOCIALCFG.UTILIZAPPP: the PPP/SST events are sent.
bool UtilizaPPP(int codigoEmpresa);
}  // namespace TneSocialUtil

}  // namespace bookkeeping
