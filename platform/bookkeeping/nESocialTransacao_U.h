#pragma once
// Recording transactions (ESOCIALTRANSACAO) and what goes with each: the
// key row of its event's key table (ESOCIALDADOS<event>, or the generic
// ESOCIALDADOS with one row per key field). Everything runs inside the
// caller's transaction 1 (joined, or one of its own when none is open), so
// a failure records nothing: the caller's save fails whole.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "nCamadaESocial_U.h"
#include "nCatalogoEventos_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nOrigemDado_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

class TnESocial;

// STATUS (dictionary STATUSTRANSACAOESOCIAL).
inline constexpr int kStatusAgendada = 0;
inline constexpr int kStatusSobDemanda = 1;
inline constexpr int kStatusReagendada = 2;
inline constexpr int kStatusRejeitada = 3;
inline constexpr int kStatusValidada = 4;
inline constexpr int kStatusSubstituida = 5;
inline constexpr int kStatusPendenteCadastros = 6;
inline constexpr int kStatusEnviada = 7;
inline constexpr int kStatusProcessado = 8;
inline constexpr int kStatusExcluida = 9;
inline constexpr int kStatusRejeitadaDuplicidade = 10;
inline constexpr int kStatusRejeitadaIntervencao = 11;
inline constexpr int kStatusFalhaComunicacao = 12;
inline constexpr int kStatusExcluidaNaoProcessada = 13;
inline constexpr int kStatusErroServidor = 14;
inline constexpr int kStatusProcessadoAdvertencia = 15;
inline constexpr int kStatusNaoProcessadaDomestico = 16;
inline constexpr int kStatusFalhaComunicacaoConsulta = 17;
inline constexpr int kStatusRejeitadaConsulta = 18;
inline constexpr int kStatusNaoInformado = 99;

// OPERACAO beyond kOperacaoInclusao/Alteracao/Exclusao.
inline constexpr int kOperacaoRetificacao = 4;
inline constexpr int kOperacaoIniciais = 5;
inline constexpr int kOperacaoLote = 6;
inline constexpr int kOperacaoZerarBaseTestes = 99;

// TIPOENVIO.
inline constexpr int kTipoEnvioImediato = 1;
inline constexpr int kTipoEnvioSobDemanda = 2;
inline constexpr int kTipoEnvioPeriodico = 3;

// Where a status came from: the statuses ReagendarTransacao accepts.
bool PodeReagendar(int status);

// The configuration flag a transaction sets on all the company's rows of
// ESOCIALCFG when it is recorded: the company's initial load (operation 5)
// of its S-1000 sets GEROUINICIAIS, of its R-1000 GEROUINICIAISREINF; any
// other, none (empty).
std::string_view FlagCargaInicial(int operacao, std::string_view evento);

// One transaction, its code drawn when it is made.
class TnESocialTransacao {
 public:
  // A new transaction of the company, its code the next of GEN_CODIGOESOCIALTRANSACAO.
  TnESocialTransacao(fw::TnDMConexao& conexao, int codigoEmpresa);

  std::int64_t CodigoESocialTransacao() const { return codigo_; }
  int CodigoEmpresa() const { return empresa_; }

  // The columns, as ESOCIALTRANSACAO holds them.
  int escrituracao = static_cast<int>(TnEscrituracao::eSocial);
  fw::TnData data = fw::TnData::Hoje();
  fw::TnDataHora dataHoraLcto = fw::TnDataHora::Agora();
  int codigoUsuario = 0;
  int operacao = kOperacaoInclusao;
  std::string evento;
  std::string eventoLote;
  std::string idEvento;
  int tipoEnvio = kTipoEnvioImediato;
  int status = kStatusAgendada;
  int tipoAmbiente = 2;
  std::optional<int> versaoLeiauteESocial;
  std::string origemTransacao;  // cut at 200 characters
  std::string descricao;
  int origemDado = fw::kOrigemAutomatico;
  std::optional<fw::TnDataHora> dataInicialEnvio;
  std::optional<fw::TnData> dataInicioValidade;
  std::string recibo;
  std::int64_t codigoTransacaoRetif = 0;   // 0: none
  std::int64_t codigoTransacaoPreced = 0;
  std::string nomeArqImportacao;
  bool importacaoSST = false;

  // The key of what the event reports (and any further column its key table holds).
  void AdicionarDado(std::string nome, fw::TnValor valor);
  const std::vector<TnCampoOperacao>& Dados() const { return dados_; }
  // The registry table the data came from (TABELA of the generic ESOCIALDADOS rows).
  std::string tabelaOrigem;

  // Inserts the transaction and its key rows in the caller's transaction 1.
  // Throws EDatabaseError naming company, event and field for a key field the
  // event's key table needs and the data lacks.
  void Gravar();

 private:
  void GravarDados();
  void GravarDadosTabelaEvento(const std::string& tabela);
  void GravarDadosGenericos();

  fw::TnDMConexao& conexao_;
  int empresa_;
  std::int64_t codigo_;
  std::vector<TnCampoOperacao> dados_;
};

// One operation to record, in the form every GravarOperacao below reduces to.
struct TnPedidoOperacao {
  int codigoEmpresa = 0;
  std::string tabela;    // registry table or pseudo-table ("AGENDAR2010")
  std::string evento;    // empty: the event of the table and operation
  int operacao = kOperacaoInclusao;
  std::string origem;    // ORIGEMTRANSACAO
  std::string descricao;
  std::vector<TnCampoOperacao> campos;  // the record's fields (key among them)
  int tipoEnvio = 0;     // 0: immediate
  std::optional<fw::TnDataHora> dataInicialEnvio;
  std::optional<fw::TnData> dataInicioValidade;
  std::int64_t codigoTransacaoRetif = 0;
  // In data-import mode, the receipt the government gave the event: the
  // transaction is recorded as already processed (status 8) with it.
  std::string reciboImportado;
};

// The newest transaction of one of the event's catalogue predecessors that
// is still scheduled (0) or on demand (1) in the company for the same record
// (the predecessor's key fields, all given among the fields); 0 when none.
// GravarOperacao records it as CODIGOESOCIALTRANSACAOPRECED.
std::int64_t TransacaoPrecedente(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view evento,
                                 const std::vector<TnCampoOperacao>& campos);

// Records the operation; answers the new transaction's code. Throws for a
// company without eSocial configuration or a table without an event,
// naming them; nothing is recorded then.
std::int64_t GravarOperacao(TnESocial& esocial, const TnPedidoOperacao& pedido);
// The record where the dataset stands, for an event given or (empty) the table's.
std::int64_t GravarOperacao(TnESocial& esocial, int codigoEmpresa, std::string_view tabela, std::string_view evento,
                            std::string_view origem, const fw::TnClientDataSet& dataSet, int operacao,
                            int tipoEnvio = 0);
// By key names and values ("AGENDAR2010", {"CODIGOEMPRESA", ...}, {1, ...}):
// the company is the CODIGOEMPRESA among them.
std::int64_t GravarOperacao(TnESocial& esocial, std::string_view tabela, const std::vector<std::string>& campos,
                            const fw::TnValores& valores, int operacao, int tipoEnvio = 0);
// By company and registry table, the record where the dataset stands.
std::int64_t GravarOperacaoPorEmpresa(TnESocial& esocial, int codigoEmpresa, std::string_view tabela,
                                      std::string_view origem, const fw::TnClientDataSet& dataSet, int operacao);

// Puts a transaction back in the queue: status 0, out of its lot, without
// the send's protocol, receipt, answer and XML. False (nothing changed)
// when its status is no longer `status`, its event is not `evento`, or the
// status is not one to reschedule from (PodeReagendar). A lot row takes its
// events back with it. codigoNovo receives the code that goes out (the same).
bool ReagendarTransacao(TnESocial& esocial, int codigoEmpresa, std::int64_t codigo, int status,
                        std::string_view evento, std::int64_t* codigoNovo = nullptr);

// A rectifying transaction (operation 4) of a processed one (8, 15): same
// event and key, CODIGOESOCIALTRANSACAORETIF the rectified code; the layout
// version given, or (0) the company's. Answers the new code; throws for a
// transaction in another status with the registry's reason text.
std::int64_t RetificarTransacao(TnESocial& esocial, int codigoEmpresa, std::int64_t codigo, std::string_view evento,
                                int versaoLeiaute = 0);
// Marks the event's transaction excluded (status 9).
void AlterarStatusEventoParaExcluido(TnESocial& esocial, int codigoEmpresa, std::int64_t codigo);
void AlterarStatusEventoParaExcluido(fw::TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigo);

// What a restart did: the companies restarted and the tables it cleared or
// reset (a table this installation does not hold is left out).
struct TnReinicioESocial {
  std::vector<int> empresas;
  bool configuracao = false;          // ESOCIALCFG.GEROUINICIAIS = 0, block lifted
  bool transacoesExcluidas = false;   // the restricted-production transactions went
  std::set<std::string> historicoExcluido;      // ORDEMHISTORICO, ORDEMHISTORICOPREDADOS
  bool faseamento = false;                      // FASEAMENTOESOCIAL.GEROUINICIAIS = 0
  std::set<std::string> pagamentosReiniciados;  // GEROUTRANSACAOESOCIAL1200/1210 = 0
};

// Restarts the restricted-production eSocial environment of the companies
// ("1", "1;3", "2..5", "1..") that have a configuration row in that
// environment: their restricted rows get initial events to be generated
// again and the block lifted; the company's change history and pre-data go,
// its phase rows and its payments (periods, third-party payments,
// intermittent receipts) are marked as not yet sent; with excluirTransacoes
// the eSocial and domestic transactions of the restricted-production
// environment go, with their XML, returns and key rows. Production rows and
// transactions are never touched, nor a company working only in production.
TnReinicioESocial ReiniciarESocial(TnESocial& esocial, std::string_view empresas, bool excluirTransacoes);
// The same for EFD-Reinf: its restricted-production transactions go.
void ReiniciarAmbienteReinf(TnESocial& esocial, std::string_view empresas);

// TIPOALTERACAOESOCIAL of a registry row: how its next event goes out.
inline constexpr int kTipoAlteracaoNenhuma = 0;
inline constexpr int kTipoAlteracaoInclusao = 1;
inline constexpr int kTipoAlteracaoAlteracao = 2;
inline constexpr int kTipoAlteracaoRetificacao = 3;
inline constexpr int kTipoAlteracaoRetificacaoCadastral = 4;
inline constexpr std::string_view kCampoTipoAlteracao = "TIPOALTERACAOESOCIAL";

// The operation a saved row records: a change of a row marked as a
// rectification (3, 4) rectifies the event already sent.
int OperacaoDoTipoAlteracao(int operacao, const std::vector<TnCampoOperacao>& campos);

// The alteration kind and the rectification guard the registries call.
class TAlteracaoRetificacao {
 public:
  // Writes the kind into the row being edited or inserted, when the dataset has the field.
  static void GravarTipoAlteracao(fw::TnClientDataSet& dataSet, int tipo);
  // In the row being applied: 1 on an insert, 2 on a change, unless the row
  // is already marked as a rectification.
  static void GravarTipoAlteracaoNaoPeriodicos(fw::TnDelta& delta, std::string_view classe);
  // The kind a non-periodic event's row is saved with when a module writes
  // it itself (no delta): 1 while inserting, the row's own when it is
  // already marked as a rectification (3, 4), else 2. A dataset without the
  // field answers 0.
  static int PegarTipoAlteracaoEventos(const fw::TnClientDataSet& dataSet, std::string_view classe);
  // Refuses (EDatabaseError) a change or deletion of a row whose table event
  // was sent and awaits its return (status 7), and a change of the event's
  // key after it was processed (8, 15). Inserts and rows of non-table
  // events pass.
  static void ValidarAlteracaoRetificacaoESocial(const fw::TnClientDataSet& dataSet, const fw::TnDelta& delta,
                                                 std::string_view tabela, fw::TnUpdateKind kind);
  // Before a change of a date-effective row is posted: refuses
  // (EDatabaseError) it when the row's data already went out to eSocial, that
  // is when the event that carries the table (ESOCIALISENTAS: the company's
  // S-1000) was sent or processed (status 7, 8, 15) for a validity on or
  // after the row's start date (the date among the key's columns). New rows
  // and tables that feed no event pass.
  static void ValidarAlteracaoRetificacaoHistoricoESocial(const fw::TnClientDataSet& dataSet, std::string_view tabela,
                                                          std::string_view chave);
};

namespace TneSocialUtil {
// A registry's save: 1 while inserting, else 2 unless a rectification is marked.
void GravarTipoAlteracaoEsocialCadastral(std::string_view sufixo, fw::TnClientDataSet& dataSet);
}  // namespace TneSocialUtil

// Companies of "1", "1;3", "2..5", "1..": whether the company is among them.
bool EmpresaNaLista(std::string_view empresas, int codigoEmpresa);

}  // namespace bookkeeping
