/*
 * Runs the EFD-Reinf audits from a navigation list and keeps each finding tied to its row in the
 * results. The constructor fills the navigation and the dialog's defaults; every run then asks for
 * the filter, clears the old results and lists what the chosen auditors return. A row carries only
 * a number, which is the key to its finding in itensAuditoria_. AbrirCadastro uses that number to
 * get from the current row back to the finding, open its registry and review it.
 */
#include "nRuvControleAuditoriasEFDReinf_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nEstabelecimentosEmpresa_U.h"

namespace ostrel {

using namespace fw;

namespace {

// Positions in dialogo_.entradas: the order here must match the list built in MontarDialogo, since
// the checks and the filter read the inputs by these indexes.
enum : std::size_t { kEntEmpresaAuditoria, kEntEstabAuditoria, kEntDataInicialAuditoria, kEntDataFinalAuditoria };
constexpr const char* kHintDataAuditoria = "Informe a data para filtrar os lançamentos.";

// Blank or unreadable text becomes the text of a default TnData instead of an error.
std::string DataOuZeroAuditoria(const std::string& texto) {
  const auto data = TnData::Ler(ApararEspacos(texto));
  return (data ? *data : TnData()).ParaTextoBR();
}

}  // namespace

// With both modules running, or neither, the answer is the payroll; only fiscal without payroll
// gives fiscal.
int ModuloProdutoAuditoriaReinf() {
  const TnModulos rodando = ModulosRodando();
  return rodando.count(kModuloFiscal) && !rodando.count(kModuloFolha) ? kModuloFiscal : kModuloFolha;
}

TnRuvControleAuditoriasEFDReinf::TnRuvControleAuditoriasEFDReinf(TnFraProgresso* progresso, int moduloProduto)
    : progresso_(progresso), moduloProduto_(moduloProduto) {
  // The progress pointer may be null, and it is handed on as it came.
  auditoria_.DefinirProgresso(progresso_);
  // These callbacks, like the dialog's, capture this, so the controller must stay at its address
  // while they can be called.
  navegacao_.push_back({"Ações", "Abrir Cadastro", 38, [this] { AbrirCadastro(); }});
  navegacao_.push_back({"Ações", "Executar Todas", 6, [this] { ExecutarTodas(); }});
  // The index is captured by value and is the auditor's place in the set, the same number Executar
  // compares with.
  for (std::size_t i = 0; i < auditoria_.Auditorias().size(); ++i)
    navegacao_.push_back({"EFD-Reinf", auditoria_.Auditorias()[i]->PegarNome(), 2, [this, i] { ExecutarAuditor(i); }});
  MontarDialogo();
}

// The filter's inputs with the defaults of the product module: the
// selection's company and establishments; the fiscal period in the fiscal
// module, the competences in the payroll (to the last day of the last one).
void TnRuvControleAuditoriasEFDReinf::MontarDialogo() {
  // For a module that is neither of the two, both dates stay empty and, being required, must be
  // typed.
  std::string inicial, final;
  if (moduloProduto_ == kModuloFiscal) {
    inicial = DataOuZeroAuditoria(PegarValorExternalVar("gDataLctoFis_MAIORIGUAL"));
    final = DataOuZeroAuditoria(PegarValorExternalVar("gDataLctoFis_MENORIGUAL"));
  } else if (moduloProduto_ == kModuloFolha) {
    inicial = DataOuZeroAuditoria(PegarValorExternalVar("gCompet_MAIORIGUAL"));
    const auto fim = TnData::Ler(ApararEspacos(PegarValorExternalVar("gCompet_MENORIGUAL")));
    // A competence is stored as a day of its month, so 01/03/2025 becomes 31/03/2025 and the whole
    // month is covered.
    final = (fim ? fim->FimDoMes() : TnData()).ParaTextoBR();
  }
  dialogo_.titulo = kTituloFiltroAuditoria;
  auto entrada = [](const char* nome, const char* legenda, const char* hint, std::string valor, bool obrigatoria) {
    TnEntradaDialogo e;
    e.nome = nome;
    e.legenda = legenda;
    e.hint = hint;
    e.valor = std::move(valor);
    e.obrigatoria = obrigatoria;
    return e;
  };
  dialogo_.entradas = {
      entrada("CodigoEmpresa", "Empresa", "", std::string(ApararEspacos(PegarValorExternalVar("gCodigoEmpresa"))),
              true),
      entrada("CodigoEstab", "Estabelecimento", "",
              std::string(ApararEspacos(PegarValorExternalVar("gCodigoEstab"))), false),
      entrada("DataInicial", "Data Inicial", kHintDataAuditoria, inicial, true),
      entrada("DataFinal", "Data Final", kHintDataAuditoria, final, true),
  };
  dialogo_.aoEntrar = [this](std::size_t i) { return dialogo_.entradas[i].hint; };
  // Returns a message to refuse the answer, or nullopt to accept it.
  dialogo_.aplicar = [this](std::size_t i, const std::string& texto) -> std::optional<std::string> {
    // An empty answer keeps the value shown.
    std::string valor(ApararEspacos(texto));
    if (valor.empty()) valor = dialogo_.entradas[i].valor;
    // Reached with an empty value only when there was no default either; the establishment is
    // optional and may stay empty.
    if (valor.empty() && dialogo_.entradas[i].obrigatoria)
      return "O campo " + dialogo_.entradas[i].legenda + " é obrigatório";
    // Text that is no number converts to 0, so "abc" is refused by the same test as "0" or "-1".
    if (i == kEntEmpresaAuditoria && InteiroDeTextoOuZero(valor) <= 0) return std::string("Informe o código da empresa");
    if ((i == kEntDataInicialAuditoria || i == kEntDataFinalAuditoria) && !TnData::Ler(valor)) return "Data inválida: " + valor;
    // Stored only after every check has passed, and kept for the next run, where it is the value
    // shown.
    dialogo_.entradas[i].valor = valor;
    return std::nullopt;
  };
}

std::optional<TnFiltroAuditoriaReinf> TnRuvControleAuditoriasEFDReinf::PerguntarFiltro() {
  // Cancelling gives nullopt, which the caller must tell apart from a filter.
  if (!nPerguntarDialogo(dialogo_)) return std::nullopt;
  const auto& e = dialogo_.entradas;
  TnFiltroAuditoriaReinf filtro;
  filtro.CodigoEmpresa = InteiroDeTextoOuZero(e[kEntEmpresaAuditoria].valor);
  filtro.CodigoEstab = e[kEntEstabAuditoria].valor;
  filtro.DataInicial = TnDataHora(TnData::Ler(e[kEntDataInicialAuditoria].valor).value_or(TnData()));
  filtro.DataFinal = TnDataHora(TnData::Ler(e[kEntDataFinalAuditoria].valor).value_or(TnData()));
  return filtro;
}

void TnRuvControleAuditoriasEFDReinf::Executar(std::optional<std::size_t> indice) {
  const std::optional<TnFiltroAuditoriaReinf> filtro = PerguntarFiltro();
  // Leaves before anything is cleared, so a cancelled dialog keeps the earlier results on screen.
  if (!filtro) return;
  // Findings and rows are dropped together, because each row's number points into this map.
  itensAuditoria_.clear();
  frame_.Recriar();
  TnClientDataSet& resultado = frame_.cdsResultado();
  resultado.DisableControls();
  // Runs on every way out, an exception from an auditor included: the cursor goes to the first
  // row, then the controls are enabled again.
  struct TnFim {
    TnClientDataSet& ds;
    ~TnFim() {
      ds.First();
      ds.EnableControls();
    }
  } fim{resultado};
  const std::string empresa = payroll::NomeEmpresa(TnContextoHost::Atual().Conexao(), filtro->CodigoEmpresa);
  const auto& auditores = auditoria_.Auditorias();
  for (std::size_t i = 0; i < auditores.size(); ++i) {
    // Without an index every auditor runs; with index 1 only the second one does.
    if (indice && *indice != i) continue;
    const auto itens = auditores[i]->Auditar(*filtro);
    for (const auto& item : *itens) {
      // Starts at 1 and is not reset between runs, so 0 can mean "no row" and a number from an
      // earlier run is not reused.
      const int identidade = ++proximaIdentidade_;
      // The map shares ownership, so the finding outlives the auditor's list and can be opened
      // later.
      itensAuditoria_[identidade] = item;
      frame_.Adicionar(empresa, auditores[i]->PegarNome(), item->PegarDescricao(), identidade);
    }
  }
}

void TnRuvControleAuditoriasEFDReinf::AbrirCadastro() {
  if (moduloProduto_ != kModuloFiscal) {
    nMessageDlg(kMsgAuditoriaSoFiscal, TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  TnClientDataSet& resultado = frame_.cdsResultado();
  // An inactive or empty dataset has no row to read, so it gives 0 and ends in the "select an
  // item" message.
  const int identidade =
      resultado.Active() && !resultado.IsEmpty() ? resultado.FieldByName("HashCode").ComoInteger() : 0;
  const auto it = itensAuditoria_.find(identidade);
  if (identidade == 0 || it == itensAuditoria_.end()) {
    nMessageDlg(kMsgSelecioneItemAuditoria, TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  // A copy of the pointer keeps the finding alive while its registry is open, even if the map is
  // cleared meanwhile.
  const std::shared_ptr<InItemAuditoria> item = it->second;
  try {
    item->AbrirCadastro();
  } catch (const ERegistroClasse& e) {
    // The fiscal registry is not in this host: told as any class it lacks,
    // and the row is still reviewed.
    nMessageDlg(e.what(), TnTipoDialogo::Erro, {"OK"});
  }
  // AtualizarCadastro must come before Conferir, whose result is what the frame receives. Only
  // ERegistroClasse lets the flow get here after a failed opening; another exception skips the
  // review.
  item->AtualizarCadastro();
  frame_.Conferir(item->Conferir());
}

}  // namespace ostrel
