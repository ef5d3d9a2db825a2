/*
 * Carries out the actions users start from a grid of eSocial and EFD-Reinf transactions: changing
 * status, rescheduling, excluding, rectifying, and exporting, importing or reprocessing XML. An
 * action first settles the row being edited, then walks the current row or the ticked ones; the
 * callbacks take no row argument and read whichever row the cursor stands on, so the walk must
 * place it. The podeAlterar flag switches the reporting in several actions: with it errors are
 * shown row by row and the grid is reread, without it refusals are counted and summed up in one
 * warning. The SQL text at the top is registered at the bottom under the name the exclusion uses.
 */
#include "nRuvControleeSocialTransacao_U.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "nControleLoteAntigo_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleEventoS3000_U.h"
#include "platform/bookkeeping/nControleLote_U.h"
#include "platform/bookkeeping/nControleXMLBanco_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nEscolhaArquivo_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nExcluirEventoEFDReinf_U.h"
#include "platform/bookkeeping/nUtilEventoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/report/nPainelPerguntado_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

// Marks an EFD-Reinf transaction excluded without processing (13) while it
// is still scheduled, on demand, rejected or pending and does not sit in a
// lot of its company being validated (4) or waiting after a failure (12).
constexpr const char* kSqlExcluirNaoProcessada = "ControleeSocialTransacao_ExcluirNaoProcessada";
// The status and lot conditions are tested again by the database, so a row that changed after the
// grid was read stays as it is. COALESCE is needed because NULL NOT IN a non-empty list is not
// true in SQL: without it a transaction in no lot would be left unmarked whenever the company has
// a lot in one of those two states.
constexpr const char* kTextoExcluirNaoProcessada =
    "UPDATE ESOCIALTRANSACAO SET STATUS = :NOVO WHERE CODIGOEMPRESA = :EMPRESA AND ESCRITURACAO = :ESCRITURACAO "
    "AND CODIGOESOCIALTRANSACAO = :TRANSACAO AND STATUS IN (:S0, :S1, :S2, :S3) "
    "AND COALESCE(CODIGOESOCIALTRANSACAOLOTE, 0) NOT IN (SELECT L.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO L "
    "WHERE L.CODIGOEMPRESA = :EMPRESA AND L.OPERACAO = :LOTE AND L.STATUS IN (:L0, :L1))";

constexpr const char* kPrefixoAlgumas = "A ação não pôde ser executada para algumas transações.\n";
constexpr const char* kSituacaoExcluir =
    "Transação não está com a situação \"Processada\" ou \"Processada com Advertência\".";

// Compared character by character, so callers pass the trimmed code that Evento returns.
// ExcluirEvento refuses a processed event that is not listed here.
const std::vector<std::string_view> kPeriodicosReinf = {"R-2010", "R-2020", "R-2030", "R-2040", "R-2050",
                                                        "R-2055", "R-2060", "R-2070", "R-3010", "R-4010",
                                                        "R-4020", "R-4040", "R-4080"};

bool EmLista(int valor, std::initializer_list<int> lista) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

// A missing column and a null both read as 0. Callers count on this: a grid without
// VERSAOLEIAUTEESOCIAL yields version 0, which CriarControleXML takes as the current layout.
int Inteiro(const TnClientDataSet& g, std::string_view campo) {
  const TnField* f = g.FindField(campo);
  return f && !f->EhNulo() ? f->ComoInteger() : 0;
}
std::int64_t Codigo(const TnClientDataSet& g) { return g.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64(); }
int Empresa(const TnClientDataSet& g) { return g.FieldByName("CODIGOEMPRESA").ComoInteger(); }
// The code is trimmed because it is compared exactly with constants and lists; padding from the
// column would make the comparison fail. A grid without the column gives an empty text instead of
// an error.
std::string Evento(const TnClientDataSet& g) {
  const TnField* f = g.FindField("EVENTO");
  if (!f) return {};
  const std::string texto = f->ComoString();
  return std::string(ApararEspacos(texto));
}
// The transaction's own status: SITUACAOEVENTO in a work area's grid, else STATUS.
int Situacao(const TnClientDataSet& g) {
  // The choice depends on the column being there, not on its value: a null SITUACAOEVENTO reads as
  // 0 and does not fall back to STATUS.
  return g.FindField("SITUACAOEVENTO") ? Inteiro(g, "SITUACAOEVENTO") : Inteiro(g, "STATUS");
}
// Only the text 1, with or without blanks around it, is a tick. A missing column, a null or
// another text counts as not ticked.
bool Selecionado(const TnClientDataSet& g) {
  const TnField* f = g.FindField("SELECIONADO");
  return f && !f->EhNulo() && ApararEspacos(f->ComoString()) == "1";
}

// The answer is compared with the position of the first button, so Sim must stay first in the
// list; another result counts as a refusal.
bool Confirmar(const std::string& pergunta) {
  return nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}
void Avisar(const std::string& texto) { nMessageDlg(texto, TnTipoDialogo::Aviso, {"Ok"}); }
void MostrarErro(const std::string& texto) { nMessageDlg(texto, TnTipoDialogo::Erro, {"Ok"}); }

// ---- The selection walk.

// Posts the row being edited; false for a grid with nothing to act on.
bool GradeComLinhas(TnClientDataSet& g) {
  // The empty test comes first because the actions go on to read the current row. A key search in
  // progress is cancelled, so that CheckBrowseMode has only a row edit left to settle.
  if (!g.Active() || g.IsEmpty()) return false;
  if (g.State() == TnDataSetState::dsSetKey) g.Cancel();
  g.CheckBrowseMode();
  return true;
}

// Comes back to where the walk started and lets the grid move again, also
// when the walk ends by an error.
class TnCursorGuardado {
 public:
  // The bookmark is taken in the initializer list, before the walk can move the cursor, and the
  // controls are disabled so that the screen does not follow every row.
  explicit TnCursorGuardado(TnClientDataSet& g) : g_(g), marca_(g.GetBookmark()) { g_.DisableControls(); }
  // The destructor may run while an exception is already passing through, and a second one would
  // end the program, so failures here are swallowed. A row left half edited by a failed action is
  // cancelled, not posted by the move. EnableControls stands outside the try so that it runs even
  // when the cursor cannot be put back.
  ~TnCursorGuardado() {
    try {
      if (g_.EmEdicao()) g_.Cancel();
      if (g_.BookmarkValid(marca_)) g_.GotoBookmark(marca_);
    } catch (...) {
    }
    g_.EnableControls();
  }
  // A copy would call EnableControls a second time for a single DisableControls.
  TnCursorGuardado(const TnCursorGuardado&) = delete;
  TnCursorGuardado& operator=(const TnCursorGuardado&) = delete;

 private:
  TnClientDataSet& g_;
  TnBookmark marca_;
};

// The ticked rows; the cursor is left on the one ticked row, else where it was.
int ContarSelecionados(TnClientDataSet& g) {
  // A grid with no tick column gives 0, which PercorrerSelecao turns into acting on the current
  // row.
  if (!g.FindField("SELECIONADO")) return 0;
  int n = 0;
  TnBookmark unico;
  {
    // The inner block ends the guard before the cursor is placed on the single ticked row; in the
    // same scope the destructor would undo that move. With the cursor on row 7 and only row 3
    // ticked, the guard returns to 7 and the bookmark then leads to 3. With no tick, or with rows
    // 3 and 5 ticked, it stays on 7.
    TnCursorGuardado guarda(g);
    for (g.First(); !g.Eof(); g.Next())
      if (Selecionado(g)) {
        ++n;
        unico = g.GetBookmark();
      }
  }
  if (n == 1 && g.BookmarkValid(unico)) g.GotoBookmark(unico);
  return n;
}

// With 0 or 1 ticks the action works on the current row; with more, on
// every ticked row.
void PercorrerSelecao(TnClientDataSet& g, int selecionados, const std::function<void()>& acao) {
  // For one tick this relies on ContarSelecionados having just left the cursor on the ticked row,
  // so the count must come from that function, on the same grid, with no move in between. An
  // exception from the action ends the walk; callers that want to go on with the next row catch it
  // inside the action.
  if (selecionados <= 1) {
    acao();
    return;
  }
  TnCursorGuardado guarda(g);
  for (g.First(); !g.Eof(); g.Next())
    if (Selecionado(g)) acao();
}

// Every ticked row, the current one never on its own.
void PercorrerMarcadas(TnClientDataSet& g, const std::function<void()>& acao) {
  // With no tick the action is not called at all, unlike in PercorrerSelecao, so it suits actions
  // that must not fall on a row the user did not mark.
  TnCursorGuardado guarda(g);
  for (g.First(); !g.Eof(); g.Next())
    if (Selecionado(g)) acao();
}

// Unlike ContarSelecionados, this puts the cursor back where it was even when exactly one row is
// ticked.
int ContarMarcadas(TnClientDataSet& g) {
  int n = 0;
  PercorrerMarcadas(g, [&n] { ++n; });
  return n;
}

// A status list's grid after its rows were changed: what was posted is
// written, then the rows are read again.
void GravarEReler(TnClientDataSet& g) {
  // The changes are written before the reread, which replaces the grid's rows with the stored
  // ones. Writing needs a provider and rereading needs a source, so a grid that lacks either skips
  // that step.
  g.CheckBrowseMode();
  if (g.ChangeCount() > 0 && g.Provedor()) g.ApplyUpdates(0);
  if (g.Fonte()) g.Refresh();
}
void Reler(TnClientDataSet& g) {
  // With changes still pending the reread is skipped, so that they are not lost; the grid then
  // goes on showing the rows as they were.
  if (g.Fonte() && g.ChangeCount() == 0) g.Refresh();
}

// The new status is only in the grid after this; GravarEReler sends it to the database once the
// walk is over.
void EditarStatus(TnClientDataSet& g, int status) {
  g.Edit();
  g.FieldByName("STATUS").DefinirValor(status);
  g.Post();
}

// Sets STATUS of the listed transactions of each company in one transaction 1.
void AtualizarStatusPorEmpresa(TnDMConexao& conexao, const std::map<int, std::vector<std::int64_t>>& codigos,
                               int status, const std::string& prefixoErro) {
  // Codes are grouped by company because a transaction is identified by company and code together.
  // For {1: [10, 11], 2: [7]} two statements run in one database transaction, so a failure in
  // company 2 also undoes company 1. An empty map returns before a transaction is opened. Errors
  // are thrown again with the caller's prefix on a line of its own.
  if (codigos.empty()) return;
  try {
    EmTransacao(conexao, [&] {
      for (const auto& [empresa, lista] : codigos) {
        const TnSqlComParametros sql = TSQLeSocialTransacao::PegarSqlAtualizarTransacoesStatus(empresa, lista, status);
        conexao.Executar(sql.sql, sql.parametros);
      }
    });
  } catch (const std::exception& e) {
    throw std::runtime_error(prefixoErro + "\n" + e.what());
  }
}

// Builds the closing warning of an exclusion or rectification. No refusals give an empty text,
// which callers take as nothing to show. For a single row the reason follows its own sentence; for
// several, each fixed line is written with a line break and the reason of the last refused row
// closes the text.
std::string RelatorioRecusas(int recusadas, bool umaLinha, const std::string& motivo, const std::string& umaTexto,
                             const std::vector<std::string>& linhas) {
  if (recusadas == 0) return {};
  if (umaLinha) return umaTexto + "\nMotivo: " + motivo;
  std::string r;
  for (const std::string& l : linhas) r += l + "\n";
  return r + motivo;
}

}  // namespace

bool EhEventoPeriodicoReinf(std::string_view evento) {
  return std::find(kPeriodicosReinf.begin(), kPeriodicosReinf.end(), evento) != kPeriodicosReinf.end();
}

// The limit is the same time of day six months back, and a sending exactly at the limit still
// passes. With now at 15/09/2025 10:00 the limit is 15/03/2025 10:00: a lot sent at 10:00 that day
// is accepted, one sent at 09:59 is not.
bool PodeReenviarConsulta(int status, int operacao, const TnDataHora& dataEnvio, const TnDataHora& agora) {
  const TnDataHora limite(agora.Data().SomarMeses(-6), agora.MilissegundosDoDia());
  return status == kStatusRejeitadaConsulta && operacao >= kOperacaoLote && !(dataEnvio < limite);
}

// Returns the row's own version only for the three listed events, below version 11 and before the
// cut-off date; otherwise 0. An S-1200 of version 10 rectified on 01/06/2023 gives 0 in restricted
// production, where the date is 01/01/2023, and 10 in another environment, where it is 01/01/2024.
// On the cut-off day itself the result is already 0.
int VersaoLeiauteRetificacao(std::string_view evento, int versaoLinha, int tipoAmbiente, const TnData& hoje) {
  const bool eventoAntigo = evento == "S-1210" || evento == "S-1200" || evento == "S-1202";
  const TnData fim = TnData::DeAnoMesDia(tipoAmbiente == kAmbienteProducaoRestrita ? 2023 : 2024, 1, 1);
  return eventoAntigo && versaoLinha < 11 && hoje < fim ? versaoLinha : 0;
}

// With podeAlterar the new status is posted in the grid during the walk and written once at the
// end. Without it the accepted codes are gathered by company and updated in one database
// transaction after the walk, so that an error there changes none of them.
void TnRuvControleeSocialTransacao::EnviarTransacaoParaRejeitadaComIntervencao(TnClientDataSet& grade,
                                                                             bool podeAlterar) {
  if (!GradeComLinhas(grade)) return;
  const int selecionados = ContarSelecionados(grade);
  if (!Confirmar("Confirma enviar a(s) transação(ões) para rejeitada(s) com intervenção(ões)?")) return;
  int recusadas = 0;
  std::map<int, std::vector<std::int64_t>> aceitas;
  PercorrerSelecao(grade, selecionados, [&] {
    // A rejected or pending lot gets a message of its own and is not counted as refused, because
    // the closing warning gives another reason. This test comes before the podeAlterar branch, so
    // it holds in both modes.
    if (EhEventoLote(Evento(grade)) && EmLista(Situacao(grade), {kStatusRejeitada, kStatusPendenteCadastros})) {
      nMessageDlg("A transação " + std::to_string(Codigo(grade)) +
                      " é um lote. Quando há lotes no status Pendente ou Rejeitado, só é possível reagendá-los.",
                  TnTipoDialogo::Informacao, {"ok"});
      return;
    }
    if (podeAlterar) {
      EditarStatus(grade, kStatusRejeitadaIntervencao);
      return;
    }
    if (!EmLista(Situacao(grade), {kStatusRejeitada, kStatusPendenteCadastros, kStatusRejeitadaDuplicidade})) {
      ++recusadas;
      return;
    }
    aceitas[Empresa(grade)].push_back(Codigo(grade));
  });
  if (podeAlterar) {
    GravarEReler(grade);
  } else {
    AtualizarStatusPorEmpresa(eSocialRuv().Conexao(), aceitas, kStatusRejeitadaIntervencao,
                              "Falha ao atualizar transação(ões) para rejeitadas com intervenção. Erro: ");
  }
  if (recusadas > 0)
    Avisar(std::string(kPrefixoAlgumas) +
           "A situação do evento da(s) mesma(s) está diferente de: Pendente, Rejeitada ou Rejeitada por Duplicação.");
}

// Each row is rescheduled in its own try, so one failure does not stop the others. With
// podeAlterar the error text is shown at once; without it the row is only counted for the closing
// warning.
void TnRuvControleeSocialTransacao::ReagendarTransacao(TnClientDataSet& grade, bool podeAlterar) {
  if (!GradeComLinhas(grade)) return;
  const int selecionados = ContarSelecionados(grade);
  if (!Confirmar("Confirma o reagendamento da(s) transação(ões)?")) return;
  TnESocial& esocial = eSocialRuv();
  int recusadas = 0;
  PercorrerSelecao(grade, selecionados, [&] {
    try {
      if (podeAlterar) {
        // The bookkeeping qualifier is required: inside this method the plain name finds the
        // member function of the same name, not the free function.
        bookkeeping::ReagendarTransacao(esocial, Empresa(grade), Codigo(grade), Inteiro(grade, "STATUS"), Evento(grade));
        return;
      }
      const int situacao = Situacao(grade);
      std::int64_t novo = 0;
      // The status test comes first and short-circuits, so a row in another situation never
      // reaches the rescheduling. A false result from the rescheduling itself counts as a refusal
      // too.
      if (!EmLista(situacao, {kStatusSobDemanda, kStatusRejeitada, kStatusPendenteCadastros, kStatusRejeitadaDuplicidade,
                         kStatusRejeitadaIntervencao, kStatusFalhaComunicacao, kStatusExcluidaNaoProcessada,
                         kStatusErroServidor}) ||
          !bookkeeping::ReagendarTransacao(esocial, Empresa(grade), Codigo(grade), situacao, Evento(grade), &novo))
        ++recusadas;
    } catch (const std::exception& e) {
      if (podeAlterar)
        MostrarErro(e.what());
      else
        ++recusadas;
    }
  });
  if (podeAlterar) Reler(grade);
  if (recusadas > 0)
    Avisar(std::string(kPrefixoAlgumas) +
           "A(s) mesma(s) mudou(aram) de status ou esta(ão) com a situação do evento diferente de: Pendente, Sob "
           "Demanda, Rejeitada, Rejeitada por Duplicação, Rejeitada c/ Intervenção, Falha no servidor ou Excluída Não "
           "Processada.");
}

void TnRuvControleeSocialTransacao::ReenviarConsulta(TnClientDataSet& grade) {
  if (!GradeComLinhas(grade)) return;
  const int selecionados = ContarSelecionados(grade);
  if (!Confirmar("Confirma o reenvio das consultas da(s) transação(ões)?")) return;
  TnDMConexao& conexao = eSocialRuv().Conexao();
  // Read once, so that every row is measured against the same moment however long the error boxes
  // stay open during the walk.
  const TnDataHora agora = TnDataHora::Agora();
  PercorrerSelecao(grade, selecionados, [&] {
    try {
      const TnField* envio = grade.FindField("DATAENVIO");
      // A missing or null sending date is refused before it is read, with the same message as a
      // row that fails the rule in PodeReenviarConsulta.
      if (!envio || envio->EhNulo() ||
          !PodeReenviarConsulta(Inteiro(grade, "STATUS"), Inteiro(grade, "OPERACAO"), envio->ComoDataHora(), agora))
        throw std::runtime_error(
            "Somente transações com rejeição na consulta, operação Lote e enviadas recentemente podem ser "
            "reenviadas.");
      // Each row is updated in a database transaction of its own, so rows already put back to
      // validated stay so when a later one fails.
      AtualizarStatusPorEmpresa(conexao, {{Empresa(grade), {Codigo(grade)}}}, kStatusValidada,
                                "Falha ao atualizar transação(ões). Erro: ");
    } catch (const std::exception& e) {
      MostrarErro(e.what());
    }
  });
}

// Works on ticked rows only; with none ticked nothing is queued and nothing is changed. The grid's
// status decides what is queued, and the statement tests the stored status again when it runs.
void TnRuvControleeSocialTransacao::ExcluirTransacaoNaoProcessada(TnClientDataSet& grade, bool podeAlterar) {
  if (!GradeComLinhas(grade)) return;
  if (!Confirmar("Confirmar a exclusão da(s) transação(ões) não processada(s)?")) return;
  TnDMConexao& conexao = eSocialRuv().Conexao();
  // The walk only queues commands; they run together after it, in one database transaction, so an
  // error in one leaves none of the rows marked.
  TConvBlockCommand bloco(conexao);
  int recusadas = 0;
  PercorrerMarcadas(grade, [&] {
    if (!EmLista(Situacao(grade), {kStatusAgendada, kStatusSobDemanda, kStatusRejeitada, kStatusPendenteCadastros})) {
      ++recusadas;
      return;
    }
    // S0 to S3 must stay the same statuses as the list tested just above: one missing here would
    // let a row pass the grid test and then match nothing in the database. ESCRITURACAO is fixed
    // to EFD-Reinf, so an eSocial transaction is not touched by this statement.
    bloco.Adicionar(kSqlExcluirNaoProcessada,
                    TnParametros{{"NOVO", kStatusExcluidaNaoProcessada},
                                 {"EMPRESA", Empresa(grade)},
                                 {"ESCRITURACAO", static_cast<int>(TnEscrituracao::EFDReinf)},
                                 {"TRANSACAO", Codigo(grade)},
                                 {"S0", kStatusAgendada},
                                 {"S1", kStatusSobDemanda},
                                 {"S2", kStatusRejeitada},
                                 {"S3", kStatusPendenteCadastros},
                                 {"LOTE", kOperacaoLote},
                                 {"L0", kStatusValidada},
                                 {"L1", kStatusFalhaComunicacao}});
  });
  if (!bloco.Vazio()) EmTransacao(conexao, [&] { bloco.ExecutarTodos(); });
  if (podeAlterar) Reler(grade);
  if (recusadas > 0)
    Avisar(std::string(kPrefixoAlgumas) +
           "A(s) mesma(s) mudou(aram) de status ou esta(ão) com a situação do evento diferente de: Agendada, Sob "
           "Demanda, Rejeitada e Pendente.");
}

namespace {

// One row of the grid as the exclusion controller takes it: just that row,
// whatever else is ticked.
std::unique_ptr<TnClientDataSet> LinhaDaTransacao(TnDMConexao& conexao, int empresa, std::int64_t codigo) {
  // Both keys are needed, since two companies may hold the same transaction code.
  auto linha = conexao.Abrir(
      "SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOESOCIALTRANSACAO = :T",
      {{"E", empresa}, {"T", codigo}});
  linha->First();
  return linha;
}

// Prepares the S-3000 of one processed row. When the check asks for it, the related S-2190
// transactions are prepared first and the row itself after them; when the check says to skip,
// nothing is prepared; otherwise only the row is.
void ExcluirLinhaProcessada(TnESocial& esocial, TnClientDataSet& grade) {
  TnRuveSocialControleEventoS3000 s3000(esocial);
  const int empresa = Empresa(grade);
  const std::int64_t codigo = Codigo(grade);
  // The results of this call and the next are not used, so a refusal can reach the walk only as an
  // exception. Both run before anything is prepared.
  TnRuveSocialControleEventoS3000::ValidarExclusaoEventoLeiauteSimplicado(empresa, Evento(grade));
  s3000.TemExclusaoEmAndamento(empresa, codigo, true);
  auto linha = LinhaDaTransacao(esocial.Conexao(), empresa, codigo);
  const TnExclusaoS2190Relacionada s2190 = s3000.ValidarExclusaoEventoLeiauteSimplicadoNT062022(*linha);
  if (s2190.excluir) {
    auto relacionadas = TnRuveSocialGravarEventoS2190::PegarDataSetTransacaoS2190Processado(
        esocial.Conexao(), empresa, s2190.cpf, s2190.matricula, s2190.contrato);
    // Finding no related S-2190 is not an error: the row's own exclusion still goes ahead below.
    if (relacionadas && !relacionadas->IsEmpty()) {
      relacionadas->First();
      s3000.PrepararEventoS3000Manualmente(*relacionadas);
    }
  } else if (s2190.pular) {
    return;
  }
  s3000.PrepararEventoS3000Manualmente(*linha);
}

// The block is checked for each row because ticked rows may belong to different companies. A
// certificate block does not prevent the rectification; another kind of block refuses the row with
// the company's number in the message.
void RetificarLinha(TnESocial& esocial, TnClientDataSet& grade) {
  const int empresa = Empresa(grade);
  const std::int64_t codigo = Codigo(grade);
  const int bloqueio = TneSocialUtil::PegarStatusBloqueadaEsocial(empresa);
  if (bloqueio != kBloqueioLivre && bloqueio != kBloqueioCertificado)
    throw std::runtime_error("O eSocial da empresa " + std::to_string(empresa) + " está bloqueado.");
  TnRuveSocialControleEventoS3000 s3000(esocial);
  s3000.TemExclusaoEmAndamento(empresa, codigo, true);
  const int versao = VersaoLeiauteRetificacao(Evento(grade), Inteiro(grade, "VERSAOLEIAUTEESOCIAL"),
                                              esocial.PegarCFGEmpresa(empresa).tipoAmbiente, TnData::Hoje());
  RetificarTransacao(esocial, empresa, codigo, Evento(grade), versao);
}

// The walk of the exclusion and the rectification: each row in its guard,
// the last refusal kept for the summary.
struct TnResultadoProcessados {
  int recusadas = 0;
  std::string motivo;
};
// Without podeAlterar the status is tested here and a refusal is thrown into the same catch as the
// action's own errors, so both are counted alike. Of five ticked rows with two refused, the result
// is 2 and the reason of the second. With podeAlterar errors are shown on the spot, the count
// stays 0 and the caller's report comes out empty.
TnResultadoProcessados PercorrerProcessados(TnClientDataSet& grade, bool podeAlterar, int selecionados,
                                            const std::function<void()>& acao) {
  TnResultadoProcessados r;
  PercorrerSelecao(grade, selecionados, [&] {
    try {
      if (!podeAlterar && !EmLista(Situacao(grade), {kStatusProcessado, kStatusProcessadoAdvertencia}))
        throw std::runtime_error(kSituacaoExcluir);
      acao();
    } catch (const std::exception& e) {
      if (podeAlterar) {
        MostrarErro(e.what());
      } else {
        r.motivo = e.what();
        ++r.recusadas;
      }
    }
  });
  return r;
}

}  // namespace

void TnRuvControleeSocialTransacao::ExcluirTransacoes(TnClientDataSet& grade, bool podeAlterar) {
  if (!GradeComLinhas(grade)) return;
  const int selecionados = ContarSelecionados(grade);
  if (!Confirmar("Confirma a exclusão do(s) evento(s) selecionado(s)?")) return;
  TnESocial& esocial = eSocialRuv();
  const TnResultadoProcessados r =
      PercorrerProcessados(grade, podeAlterar, selecionados, [&] { ExcluirLinhaProcessada(esocial, grade); });
  if (podeAlterar) Reler(grade);
  // The count of ticks taken before the walk chooses the wording: up to one gives the short
  // sentence with its reason, more give the list of possible reasons.
  const std::string aviso = RelatorioRecusas(
      r.recusadas, selecionados <= 1, r.motivo, "Não foi possível excluir a transação selecionada.",
      {"A exclusão não pôde ser executada para algumas transações.", "Possíveis Motivos: ",
       " - Alguns eventos não podem ser excluídos manualmente; ",
       " - Só é possível excluir evento em situação \"Processada\" ou \"Processada com Advertência\"; ",
       " - O Período de cálculo da competência está fechado;",
       "Motivo Coletado na última transação que tentamos excluir: ", " - "});
  if (!aviso.empty()) Avisar(aviso);
}

void TnRuvControleeSocialTransacao::RetificarTransacoes(TnClientDataSet& grade, bool podeAlterar) {
  if (!GradeComLinhas(grade)) return;
  const int selecionados = ContarSelecionados(grade);
  if (!Confirmar("Confirma a retificação do(s) evento(s) selecionado(s)?")) return;
  TnESocial& esocial = eSocialRuv();
  const TnResultadoProcessados r =
      PercorrerProcessados(grade, podeAlterar, selecionados, [&] { RetificarLinha(esocial, grade); });
  if (podeAlterar) Reler(grade);
  const std::string aviso = RelatorioRecusas(
      r.recusadas, selecionados <= 1, r.motivo, "Não foi possível retificar a transação selecionada.",
      {"A retificação não pôde ser executada para algumas transações.", "Possíveis Motivos: ",
       " - Só é possível retificar evento em situação \"Processada\" ou \"Processada com Advertência\"; ",
       " - O Período de cálculo da competência está fechado;",
       "Motivo Coletado na última transação que tentamos retificar: ", " - "});
  if (!aviso.empty()) Avisar(aviso);
}

void TnRuvControleeSocialTransacao::ExcluirEvento(TnClientDataSet& grade, bool podeAlterar) {
  if (!GradeComLinhas(grade)) return;
  if (!Confirmar("Confirma a exclusão do(s) evento(s) selecionado(s)?")) return;
  // Here the current row does not stand in for a missing tick: with nothing marked, the user is
  // told and the action ends.
  if (ContarMarcadas(grade) == 0) {
    nMessageDlg("Esta ação não pôde ser executada, pois nenhuma transação foi selecionada.",
                TnTipoDialogo::Informacao, {"Ok"});
    return;
  }
  TnESocial& esocial = eSocialRuv();
  int naoProcessadas = 0;
  int naoPeriodicas = 0;
  // The try encloses the whole walk, so the first error stops it and the remaining rows are not
  // visited, unlike in ExcluirTransacoes, where each row has its own guard.
  try {
    PercorrerMarcadas(grade, [&] {
      if (!EmLista(Situacao(grade), {kStatusProcessado, kStatusProcessadoAdvertencia})) {
        ++naoProcessadas;
        return;
      }
      if (!EhEventoPeriodicoReinf(Evento(grade))) {
        ++naoPeriodicas;
        return;
      }
      const int empresa = Empresa(grade);
      const std::int64_t codigo = Codigo(grade);
      // The exclusion record is written before the event is marked as excluded, so when the record
      // cannot be written the event keeps its status.
      GravarOperacao(esocial, kTabelaExclusaoReinf,
                     {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAOEVENTO", "EVENTO", "COMPET"},
                     TnValores{empresa, codigo, Evento(grade), TnData::Hoje()}, kOperacaoInclusao);
      AlterarStatusEventoParaExcluido(esocial, empresa, codigo);
    });
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("Ocorreram erros ao excluir os eventos. Mensagem original: ") + e.what());
  }
  if (podeAlterar) Reler(grade);
  // One warning at most is shown, and the non-periodic one wins: with two unprocessed rows and one
  // non-periodic row only the first text appears. A row that is both counts as unprocessed,
  // because its status is tested first.
  if (naoPeriodicas > 0)
    Avisar("A ação Gerar Exclusão dos Eventos Selecionados só pode ser executada para os eventos periódicos.\n"
           "Por favor, verifique as transaçãos selecionadas.");
  else if (naoProcessadas > 0)
    Avisar("A ação Gerar Exclusão dos Eventos Selecionados só pode ser realizada em transações com o status "
           "Processadas.\nPor favor, verifique as transaçãos selecionadas.");
}

namespace {

// The controller of a bookkeeping: eSocial's for the layout version code
// (the current one when not informed), EFD-Reinf's otherwise.
std::unique_ptr<TnControleXMLBase> CriarControleXML(int escrituracao, int versaoLeiaute) {
  // The bookkeeping is tested first, so the layout version plays no part for EFD-Reinf.
  if (escrituracao != static_cast<int>(TnEscrituracao::eSocial)) return std::make_unique<TnControleXMLEFDReinf>();
  if (versaoLeiaute <= 0) return std::make_unique<TnControleXMLeSocial>();
  return std::make_unique<TnControleXMLeSocial>(NomeVersaoLeiaute(VersaoLeiauteDeValor(versaoLeiaute)));
}

// Binary mode keeps the bytes as they are; a converted line ending could make a signed XML differ
// from what was signed. An existing file is replaced. The stream is tested after the write, which
// also catches a file that could not be opened.
void GravarArquivoTransacao(const std::string& nome, const std::string& conteudo) {
  std::ofstream arquivo(nome, std::ios::binary | std::ios::trunc);
  arquivo << conteudo;
  if (!arquivo) throw std::runtime_error("Não foi possível gravar o arquivo " + nome + ".");
}

}  // namespace

std::string TnRuvControleeSocialTransacao::GerarXML(TnControleXMLBase& controle, int operacao, int codigoEmpresa,
                                                    std::int64_t codigoTransacao, const std::string& evento,
                                                    const std::string& pasta, bool abrir, int versaoLeiaute) {
  const std::string nome = TnControleXMLBase::PegarNomeArquivo(codigoEmpresa, evento, codigoTransacao, pasta);
  controle.SetCodigoEmpresa(codigoEmpresa);
  // The controller may be serving a walk over rows of different layouts, so the row's version is
  // set again on each call. The cast gives null for the EFD-Reinf controller, which is left alone.
  if (auto* esocial = dynamic_cast<TnControleXMLeSocial*>(&controle); esocial && versaoLeiaute > 0)
    esocial->SetVersaoLeiaute(NomeVersaoLeiaute(VersaoLeiauteDeValor(versaoLeiaute)));
  try {
    controle.GerarXMLAssinado(codigoTransacao, evento, operacao, pasta);
  } catch (...) {
    // On failure the XML built so far, signed if there is one and unsigned otherwise, is still
    // written under the usual name so that it can be examined; then the original error goes on to
    // the caller.
    GravarArquivoTransacao(nome, controle.XMLAssinado().empty() ? controle.GetXML() : controle.XMLAssinado());
    throw;
  }
  GravarArquivoTransacao(nome, controle.XMLAssinado());
  // Only the file's own name is offered to the user, without the temporary folder's path.
  if (abrir) OferecerArquivo(std::filesystem::path(nome).filename().string(), controle.XMLAssinado(), "text/xml");
  return nome;
}

void TnRuvControleeSocialTransacao::GerarXMLTransacao(TnClientDataSet& grade, int escrituracao) {
  if (!GradeComLinhas(grade)) return;
  const int selecionados = ContarSelecionados(grade);
  const std::string pasta = PastaTemporariaAtual().string();
  // Created after the ticks are counted, so with a single tick the version comes from the ticked
  // row. One controller serves the whole walk; GerarXML adjusts its company and version for each
  // row.
  auto controle = CriarControleXML(escrituracao, Inteiro(grade, "VERSAOLEIAUTEESOCIAL"));
  PercorrerSelecao(grade, selecionados, [&] {
    try {
      GerarXML(*controle, Inteiro(grade, "OPERACAO"), Empresa(grade), Codigo(grade), Evento(grade), pasta, true,
               Inteiro(grade, "VERSAOLEIAUTEESOCIAL"));
    } catch (const std::exception& e) {
      // A single row's error goes to the caller and skips the reread below; in a walk of several
      // rows it is shown and the next row is tried.
      if (selecionados <= 1) throw;
      nShowMessage(e.what());
    }
  });
  Reler(grade);
}

// Takes the current row only, whatever is ticked. An error is shown and the result stays empty, so
// callers must be ready for an empty text, which an empty grid gives as well.
std::string TnRuvControleeSocialTransacao::GerarXMLTransacaoCloud(TnClientDataSet& grade, int escrituracao) {
  if (!GradeComLinhas(grade)) return {};
  std::string xml;
  try {
    auto controle = CriarControleXML(escrituracao, Inteiro(grade, "VERSAOLEIAUTEESOCIAL"));
    controle->SetCodigoEmpresa(Empresa(grade));
    xml = controle->GetXMLCloud(Evento(grade), Codigo(grade), Inteiro(grade, "OPERACAO"));
  } catch (const std::exception& e) {
    nShowMessage(e.what());
  }
  Reler(grade);
  return xml;
}

// Works on the current row without moving or rereading the grid, and lets errors reach the caller,
// unlike GerarXMLTransacaoCloud.
std::string TnRuvControleeSocialTransacao::ObterXMLTransacao(const TnClientDataSet& grade, int escrituracao) {
  auto controle = CriarControleXML(escrituracao, Inteiro(grade, "VERSAOLEIAUTEESOCIAL"));
  controle->SetCodigoEmpresa(Empresa(grade));
  return controle->GerarXML(Codigo(grade), Evento(grade), Inteiro(grade, "OPERACAO"), {}, {}, false);
}

std::string TnRuvControleeSocialTransacao::ObterXMLTransacao(int codigoEmpresa, std::int64_t codigoTransacao,
                                                             int versaoLeiaute, bool novaAreaTrabalho) {
  auto linha = eSocialRuv().Conexao().Abrir(
      "SELECT ESCRITURACAO, OPERACAO, EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOESOCIALTRANSACAO = :T",
      {{"E", codigoEmpresa}, {"T", codigoTransacao}});
  if (linha->IsEmpty())
    throw std::invalid_argument("Transação " + std::to_string(codigoTransacao) + " não encontrada na empresa " +
                                std::to_string(codigoEmpresa) + ".");
  // The positions follow the SELECT above: 0 is the bookkeeping, 1 the operation and 2 the event.
  // Reordering its columns means changing these indexes too.
  auto controle = CriarControleXML(linha->Fields(0).ComoInteger(), versaoLeiaute);
  controle->SetCodigoEmpresa(codigoEmpresa);
  const std::string evento(ApararEspacos(linha->Fields(2).ComoString()));
  return controle->GerarXML(codigoTransacao, evento, linha->Fields(1).ComoInteger(), {}, {}, novaAreaTrabalho);
}

void TnRuvControleeSocialTransacao::PreencherControleXMLBanco(TnControleXMLBanco& controle,
                                                              const TnClientDataSet& grade, const std::string& pasta,
                                                              const std::string& coluna, bool abrir) {
  controle.codigoEmpresa = Empresa(grade);
  controle.codigoTransacao = Codigo(grade);
  controle.pasta = pasta;
  // Only the exact text XMLRETORNO selects the reply; another value selects the sent XML.
  controle.coluna = coluna == "XMLRETORNO" ? TnColunaXML::Retorno : TnColunaXML::Envio;
  // Without an EVENTO column the name is looked up by company and transaction, which is why those
  // two fields are filled first.
  controle.evento = grade.FindField("EVENTO") ? Evento(grade)
                                              : TneSocialUtil::PegarNomeEvento(controle.codigoEmpresa,
                                                                               controle.codigoTransacao);
  controle.abrir = abrir;
}

namespace {

// Each row's stored value as a file of the session (the host's folder is
// the context's temporary one).
void OferecerXMLArmazenado(TnClientDataSet& grade, const std::string& coluna) {
  if (!GradeComLinhas(grade)) return;
  const int selecionados = ContarSelecionados(grade);
  const std::string pasta = PastaTemporariaAtual().string();
  // One controller is reused for all rows, and PreencherControleXMLBanco fills it again before
  // each export. An error is shown even when there is a single row, so the reread below still
  // takes place.
  TnControleXMLBanco controle(eSocialRuv().Conexao());
  PercorrerSelecao(grade, selecionados, [&] {
    try {
      TnRuvControleeSocialTransacao::PreencherControleXMLBanco(controle, grade, pasta, coluna, true);
      controle.ExportarXML();
    } catch (const std::exception& e) {
      nShowMessage(e.what());
    }
  });
  Reler(grade);
}

}  // namespace

void TnRuvControleeSocialTransacao::BuscarXMLEnvioTransacao(TnClientDataSet& grade) {
  OferecerXMLArmazenado(grade, "XML");
}

void TnRuvControleeSocialTransacao::BuscarXMLRetornoTransacao(TnClientDataSet& grade) {
  OferecerXMLArmazenado(grade, "XMLRETORNO");
}

void TnRuvControleeSocialTransacao::ImportarXMLTransacao(TnClientDataSet& grade, int escrituracao) {
  (void)escrituracao;  // the layout is the row's event's
  if (!GradeComLinhas(grade)) return;
  // Checked before the file is asked for. With one tick the count also leaves the cursor on the
  // ticked row, which is the one the later steps read.
  if (ContarSelecionados(grade) > 1) {
    nMessageDlg("Não é possível importar arquivos XML para mais de uma transação.", TnTipoDialogo::Erro, {"OK"});
    return;
  }
  const std::optional<TnArquivoEscolhido> arquivo = nEscolherArquivo("Selecione o Arquivo XML.", "*.XML");
  // No file chosen ends the action quietly, with nothing changed.
  if (!arquivo) return;
  // What is stored is signed and sent later as it stands: only the
  // transaction's own event, valid against its layout, goes in.
  try {
    // Only a validation error is reworded with the file's name; other errors pass unchanged. This
    // must come before the storing step, which does no check of the layout here.
    ValidarXMLImportado(TnContextoHost::Atual(), arquivo->conteudo, Evento(grade));
  } catch (const EnValidacaoXML& e) {
    throw std::runtime_error("O arquivo " + arquivo->nome + " não pode ser importado: " + e.what());
  }
  // The file and its acknowledgement are one step: a load whose box nobody
  // can answer (the command line without --answer) leaves nothing stored.
  TnDMConexao& conexao = eSocialRuv().Conexao();
  EmTransacao(conexao, [&] {
    TneSocialControleDB(conexao).GravarTransacaoSoXML(Empresa(grade), Codigo(grade), arquivo->conteudo);
    nMessageDlg("XML importando com sucesso.", TnTipoDialogo::Informacao, {"OK"});
  });
}

namespace {

// Each row through the older lot controller; in a walk of several rows an
// error is shown and the walk goes on, a single row's goes to the caller.
void ReprocessarLotes(TnClientDataSet& grade, int escrituracao,
                      const std::function<void(TnControleLoteAntigo&)>& passo) {
  if (!GradeComLinhas(grade)) return;
  const int selecionados = ContarSelecionados(grade);
  TnDMConexao& conexao = eSocialRuv().Conexao();
  PercorrerSelecao(grade, selecionados, [&] {
    try {
      // Created for each row, because the rows of one walk may belong to different companies. A
      // single row's error leaves the function before the reread and the closing message.
      auto controle = CriarControleLoteAntigo(conexao, Empresa(grade), escrituracao);
      passo(*controle);
    } catch (const std::exception& e) {
      if (selecionados <= 1) throw;
      nShowMessage(e.what());
    }
  });
  Reler(grade);
  nMessageDlg("Retornos Processados.", TnTipoDialogo::Confirmacao, {"OK"});
}

}  // namespace

void TnRuvControleeSocialTransacao::ConsultarLotes(TnClientDataSet& grade, int escrituracao,
                                                   const TnCFGEmpresa& configuracao) {
  (void)configuracao;  // the controller reads the company's own
  // Works from the reply already stored for the row, so the lot is processed again with the text
  // kept in the return column.
  ReprocessarLotes(grade, escrituracao, [&](TnControleLoteAntigo& controle) {
    controle.ProcessarRetornoConsulta(Codigo(grade),
                                      LerXMLTransacao(eSocialRuv().Conexao(), Empresa(grade), Codigo(grade),
                                                      TnColunaXML::Retorno));
  });
}

void TnRuvControleeSocialTransacao::ReprocessarRetornoEnvioLote(TnClientDataSet& grade, int escrituracao,
                                                                const TnCFGEmpresa& configuracao) {
  (void)configuracao;
  ReprocessarLotes(grade, escrituracao, [&](TnControleLoteAntigo& controle) {
    // The refusal is thrown so that ReprocessarLotes treats it like other errors: shown in a walk
    // of several rows, passed to the caller for a single one.
    if (Evento(grade) != kEventoLoteESocial || Inteiro(grade, "STATUS") != kStatusRejeitada)
      throw std::runtime_error(
          "Só é possível reprocessar o retorno do envio de um lote de uma transação com o evento ENVIOLOTEEVENTOS "
          "que esteja no status de rejeitado.");
    TnDMConexao& conexao = eSocialRuv().Conexao();
    const int empresa = Empresa(grade);
    const std::int64_t codigo = Codigo(grade);
    // The sending is processed before the query's reply, both from stored texts. EVENTOLOTE is
    // optional in the grid; without the column an empty text is passed.
    controle.ProcessarEnvio(codigo, LerXMLTransacao(conexao, empresa, codigo));
    const TnField* eventoLote = grade.FindField("EVENTOLOTE");
    controle.ProcessarRetornoConsulta(codigo, LerXMLTransacao(conexao, empresa, codigo, TnColunaXML::Retorno),
                                      eventoLote ? eventoLote->ComoString() : std::string());
  });
}

// Joins the ticked codes with semicolons, so ticks on 10, 11 and 12 give 10;11;12, and hands them
// to the process. A grid with no rows gives an empty list, and the panel is still opened.
bool TnRuvControleeSocialTransacao::GerarOperacaoValidadeTransacao(TnClientDataSet& grade, int escrituracao) {
  (void)escrituracao;  // the process tells table events by their code
  std::string codigos;
  std::set<int> empresas;
  if (GradeComLinhas(grade)) {
    PercorrerMarcadas(grade, [&] {
      codigos += (codigos.empty() ? "" : ";") + std::to_string(Codigo(grade));
      empresas.insert(Empresa(grade));
    });
    // With nothing ticked the current row is used; the walk has already put the cursor back on it.
    if (codigos.empty()) {
      codigos = std::to_string(Codigo(grade));
      empresas.insert(Empresa(grade));
    }
  }
  TnSubProcesso processo("TnRuvDPeSocialGerarOperacaoValidadeEventoTabela", "D21");
  processo->DefinirParametro("pCodigoeSocialTransacao", codigos);
  // The rows of one company name it, so that its codes are never taken for
  // another company's (the process refuses a code two companies hold).
  if (empresas.size() == 1) processo->DefinirParametro("pCodigoEmpresa", std::to_string(*empresas.begin()));
  // The process runs only when the panel is confirmed; a cancelled panel returns false without
  // running it.
  return PerguntarPainel(*processo, "Alterar Operação e Validade") && processo->ExecutarProcesso();
}

}  // namespace ostrel

namespace nRuvControleeSocialTransacao_U {
namespace {
// Ties the statement's name to its text, so that the block command in
// ExcluirTransacaoNaoProcessada can name it. Both constants sit in an unnamed namespace inside
// ostrel, so this registration has to stay in the same source file.
const fw::TnUnidadeModulo kUnidade({.sqls = {{ostrel::kSqlExcluirNaoProcessada, ostrel::kTextoExcluirNaoProcessada}}});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvControleeSocialTransacao_U
