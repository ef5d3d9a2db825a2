/*
 * Builds the audits tab and carries a run from the button to the results grid. Each navigation
 * action calls a method here. A run first fills the engine's input from the dialog, then executes
 * one item or all of them, and then turns the engine's findings into grid rows. A row keeps the
 * positions of its auditor, item and finding, and AbrirCadastro uses them to reach the finding
 * again. Rows are therefore valid only against the engine results they were built from, which is
 * why Executar clears them before a run.
 */
#include "nRuvControleAuditoriaseSocial_U.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using report::TnpqParamItem;

namespace {

constexpr const char* kGrupoAcoesAuditoria = "navGAcoesAuditoria";
constexpr const char* kGrupoAuditorias = "navGAuditorias";
constexpr const char* kAcaoExecutar = "ActionExecutar";
constexpr const char* kAcaoAbrirCadastro = "nactAbrirCadastroAuditoria";
constexpr const char* kAcaoRevisado = "ActionRevisado";

// Joins the key values with ";" in the order the finding holds them and ignores the field names:
// CODIGOEMPRESA=1 and CODIGO=10 give "1;10". The text is compared with the stored CHAVE, so a
// change of order or separator would stop recorded findings from matching.
std::string ChaveEmTexto(const TnAchadoAuditoria& a) {
  std::string texto;
  for (const auto& [campo, valor] : a.chave) texto += (texto.empty() ? "" : ";") + valor;
  return texto;
}

}  // namespace

// ---------------------------------------------------------------- the filter dialog

TnDlgConsiderarDemitidos::TnDlgConsiderarDemitidos(report::TnpqPowerParam& params) : params_(params) {
  // CriarEntrada looks the parameters up by name, so both must already be in params when the
  // dialog is constructed. The entries are created in the same order as the aliases in
  // CheckValores.
  SetCaption(kCaptionConsiderarDemitidos);
  CriarEntrada(params_.Param("pCodigoEmpresa")).obrigatoria = true;
  CriarEntrada(params_.Param("pData")).obrigatoria = true;
}

// Stops at the first parameter that is blank after trimming and puts the focus on its entry. The
// loop index serves both as position in aliases and as entry number for Focar, so a new required
// entry has to be added at the same position in both places.
bool TnDlgConsiderarDemitidos::CheckValores() {
  const char* aliases[] = {"pCodigoEmpresa", "pData"};
  for (std::size_t i = 0; i < 2; ++i)
    if (ApararEspacos(params_.Param(aliases[i]).AsString()).empty()) {
      Focar(i);
      return false;
    }
  return true;
}

// ---------------------------------------------------------------- building the tab

TnRuvControleAuditorias::TnRuvControleAuditorias(TnRuvFPAreaTrabalhoBase& form, TnDM& area)
    : FFormView(form), FArea(area) {
  // The engine and its auditors come first because MontarNavegacao reads the auditor list to
  // create the groups.
  FAuditoria = std::make_unique<TnRuvAuditoria>();
  TnEntradaAuditoria& e = FAuditoria->Entrada();
  e.empresas = std::string(ApararEspacos(PegarValorExternalVar("gCodigoEmpresa")));
  const TnData hoje = TnDataHora::Agora().Data();
  // The period is the whole current month: the first day, then one month forward and one day back.
  // Any day in April gives 1 to 30 April, with no table of month lengths. It is set only here, so
  // later runs keep the month in which the tab was built.
  e.inicio = TnData::DeAnoMesDia(hoje.Ano(), hoje.Mes(), 1);
  e.fim = e.inicio.SomarMeses(1).SomarDias(-1);
  e.periodo = InteiroDeTextoOuZero(std::string(ApararEspacos(PegarValorExternalVar("gCodigoPerCalculo"))));
  for (const TnAuditorDaAba& a : kAuditoreseSocial)
    FAuditoria->AddAuditor(std::make_unique<TnRuvAuditorEsocial>(a.descricao, a.grupos));
  MontarNavegacao();
  // The callbacks capture this, so they must not be called once this object is gone. Copying is
  // disabled in the class, which keeps them tied to one instance.
  auto& aba = FFormView.CriarAba(kAbaResultadoAuditoria, kAbaResultadoAuditoria, false, kPaginaAuditorias);
  aba.descrever = [this](TnAbaArea& a) { DescreverResultados(a); };
  aba.aoSelecionarLinha = [this](int linha) { FLinhaAtual = linha; };
  aba.aoAbrirLinha = [this](int) { AbrirCadastro(); };
  FParam.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::String, 4000}, report::TnControleParam::MultiSelecao)
      .SetRequired(true);
  FParam.AddItemEntrada("pData", "Data Limite para Demitidos", "DICDATA")
      .SetRequired(true)
      .SetHint("Informe a data limite para considerar os demitidos.");
  // The dialog keeps a reference to FParam, so it is created after both items are added. FParam is
  // also declared before FFrm in the class and is therefore destroyed after it.
  FFrm = std::make_unique<TnDlgConsiderarDemitidos>(FParam);
  FParam.SetControlValues("pCodigoEmpresa", e.empresas);
}

// Defined here because the header only forward-declares TnClientDataSet, and unique_ptr needs the
// complete type to delete it.
TnRuvControleAuditorias::~TnRuvControleAuditorias() = default;

void TnRuvControleAuditorias::MontarNavegacao() {
  FFormView.LimparGrupos(kPaginaAuditorias);
  // Actions are registered before the items that refer to them by name.
  FFormView.AdicionarAcao(kAcaoExecutar, "Executar Todas").SetOnExecute([this](TnAction&) { ExecutarTodas(); });
  FFormView.AdicionarAcao(kAcaoAbrirCadastro, "Abrir Cadastro").SetOnExecute([this](TnAction&) { AbrirCadastro(); });
  FFormView.AdicionarAcao(kAcaoRevisado, "Revisado").SetOnExecute([this](TnAction&) { AlternarRevisado(); });
  FFormView.AdicionarGrupo(kGrupoAcoesAuditoria, "Ações", kPaginaAuditorias);
  FFormView.AdicionarItem(kGrupoAcoesAuditoria, "navAbrirCadastro", kAcaoAbrirCadastro);
  FFormView.AdicionarItem(kGrupoAcoesAuditoria, "navRevisado", kAcaoRevisado);
  FFormView.AdicionarGrupo(kGrupoAuditorias, "Auditorias", kPaginaAuditorias);
  FFormView.AdicionarItem(kGrupoAuditorias, "navExecutarTodas", kAcaoExecutar);
  // The positions a and i are written into the action names and captured by the handlers, so
  // auditors and items must keep their order after this point.
  const auto& auditores = FAuditoria->Auditores();
  for (std::size_t a = 0; a < auditores.size(); ++a) {
    const std::string grupo = "navGAuditor" + std::to_string(a);
    FFormView.AdicionarGrupo(grupo, auditores[a]->Descricao(), kPaginaAuditorias);
    // In name order, each keeping its own position in the auditor.
    std::multimap<std::string, std::size_t> porNome;
    // A multimap keeps two items with the same name, where a map would drop the second. With Zeta
    // at position 0 and Alfa at position 1, the bar shows Alfa first, but its action still runs
    // item 1.
    for (std::size_t i = 0; i < auditores[a]->Itens().size(); ++i) porNome.emplace(auditores[a]->Itens()[i].def.nome, i);
    for (const auto& [nome, i] : porNome) {
      const std::string acao = "nactAuditoria_" + std::to_string(a) + "_" + std::to_string(i);
      // The positions are captured by value because the loop variables are gone when the action
      // fires.
      FFormView.AdicionarAcao(acao, nome).SetOnExecute(
          [this, a, i = i](TnAction&) { ExecutarItem(static_cast<int>(a), static_cast<int>(i)); });
      FFormView.AdicionarItem(grupo, "navAuditoria_" + std::to_string(a) + "_" + std::to_string(i), acao);
    }
  }
}

// ---------------------------------------------------------------- running

void TnRuvControleAuditorias::ExecutarTodas() { Executar(-1, -1); }

void TnRuvControleAuditorias::ExecutarItem(int auditor, int item) { Executar(auditor, item); }

void TnRuvControleAuditorias::PedirFiltro() {
  // The dialog is left only with OK (a cancel shows it again).
  while (FFrm->ShowModal() != report::TnFrmDlgScrollBox::kMrOk) {
  }
  // Only the companies and the limit date are renewed for each run; the month and the calculation
  // period stay as the constructor set them.
  TnEntradaAuditoria& e = FAuditoria->Entrada();
  e.empresas = FParam.GetControlValues("pCodigoEmpresa");
  e.dataLimite = FParam.Param("pData").Valor().ComoData();
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  std::string sql = " select EM.CODIGOEMPRESA, EM.NOMEEMPRESA  from EMPRESA EM  Where %s  Order By 1";
  // The condition is appended to "1 = 1", so the WHERE clause stays valid even if FilterInterval
  // adds nothing.
  sql.replace(sql.find("%s"), 2,
              "1 = 1" + FilterInterval("EM.CodigoEmpresa", e.empresas, true, kInclusaoInteiro, conexao.PegarTipoCon()));
  // Kept for RotuloEmpresa, which looks up the names of the companies selected for this run.
  FCurEmpresa = conexao.Abrir(sql);
}

// Both positions are -1 for a full run. The dialog comes before the clearing, so the old rows stay
// in place while it is open. If the engine throws, the grid is left empty with no current row.
void TnRuvControleAuditorias::Executar(int auditor, int item) {
  PedirFiltro();
  FLinhas.clear();
  FLinhaAtual = -1;
  if (auditor < 0) FAuditoria->Executar();
  else FAuditoria->ExecutarAuditoria(static_cast<std::size_t>(auditor), static_cast<std::size_t>(item));
  MontarResultados(auditor, item);
  // Selects the first row, so the row actions work at once after a run with findings.
  FLinhaAtual = FLinhas.empty() ? -1 : 0;
}

void TnRuvControleAuditorias::LerChaves(const std::string& tabela) {
  ++FLeiturasChaves;
  FCureSocialAudita =
      TnContextoHost::Atual().Conexao().Abrir(kSqlChavesAudita, {{"Tabela", tabela.substr(0, 30)}});
}

// Pads the code to at least four digits: 7 becomes "0007", while 12345 keeps all five. A company
// that is not in FCurEmpresa gets an empty name, giving "0007 - ".
std::string TnRuvControleAuditorias::RotuloEmpresa(int codigo) const {
  char numero[16];
  std::snprintf(numero, sizeof numero, "%04d", codigo);
  std::string nome;
  if (FCurEmpresa && FCurEmpresa->Locate("CODIGOEMPRESA", {TnValor(codigo)}))
    nome = FCurEmpresa->FieldByName("NOMEEMPRESA").ComoString();
  return std::string(numero) + " - " + nome;
}

// Rows follow auditor, item and finding order, not the name order of the bar. For a single item
// the others are skipped, so only its own findings are listed.
void TnRuvControleAuditorias::MontarResultados(int auditor, int item) {
  const auto& auditores = FAuditoria->Auditores();
  for (std::size_t a = 0; a < auditores.size(); ++a)
    for (std::size_t i = 0; i < auditores[a]->Itens().size(); ++i) {
      if (auditor >= 0 && (static_cast<int>(a) != auditor || static_cast<int>(i) != item)) continue;
      const TnItemAuditoria& it = auditores[a]->Itens()[i];
      // Items without findings cost no key query. The keys are read once per remaining item,
      // before its findings are compared, because each read replaces the previous table's keys.
      if (it.achados.empty()) continue;
      LerChaves(it.def.tabela);
      for (std::size_t f = 0; f < it.achados.size(); ++f) {
        const TnAchadoAuditoria& achado = it.achados[f];
        const std::string chave = ChaveEmTexto(achado);
        const bool registrada = FCureSocialAudita->Locate("CHAVE", {TnValor(chave)});
        // The values are in the order of the members of TnLinhaAuditoria; the first three are
        // positions that AbrirCadastro uses as indexes.
        FLinhas.push_back({static_cast<int>(a), static_cast<int>(i), static_cast<int>(f), registrada ? 1 : 0,
                           RotuloEmpresa(achado.codigoEmpresa), it.def.nome, achado.descricao, chave});
      }
    }
}

void TnRuvControleAuditorias::DescreverResultados(TnAbaArea& aba) const {
  // The cells pushed below must keep this column order.
  aba.colunas = {"Empresa", "Auditoria", "Descrição", "Chave", "Revisado"};
  for (const TnLinhaAuditoria& l : FLinhas)
    aba.linhas.push_back({l.empresa, l.auditoria, l.descricao, l.chave, l.revisado ? "Sim" : "Não"});
  aba.linhaAtual = FLinhaAtual;
}

// ---------------------------------------------------------------- on a finding

void TnRuvControleAuditorias::AbrirCadastro() {
  if (FLinhas.empty() || FLinhaAtual < 0) {
    nMessageDlg(kMsgNenhumDadoAuditoria, TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  const TnLinhaAuditoria& l = FLinhas[static_cast<std::size_t>(FLinhaAtual)];
  const TnItemAuditoria& it =
      FAuditoria->Auditores()[static_cast<std::size_t>(l.auditor)]->Itens()[static_cast<std::size_t>(l.item)];
  const TnAchadoAuditoria& achado = it.achados[static_cast<std::size_t>(l.achado)];
  // Works on a copy because the company may be added, and the engine's finding must stay as it is.
  // A key of only CODIGO=5 for company 1 becomes CODIGOEMPRESA=1, CODIGO=5; a key that already
  // names the company, in any letter case, is left alone.
  std::vector<std::pair<std::string, std::string>> chave = achado.chave;
  if (std::none_of(chave.begin(), chave.end(), [](const auto& c) { return IguaisSemCaixa(c.first, "CODIGOEMPRESA"); }))
    chave.insert(chave.begin(), {"CODIGOEMPRESA", std::to_string(achado.codigoEmpresa)});
  // The action only supplies the caption. When none is found, the class name is used instead.
  const TnAction* acao = ActionsDoContexto(TnContextoHost::Atual()).FindAction("act" + it.def.cadastro);
  PedirAberturaCadastro(FArea, TnPedidoCadastro{it.def.cadastro, acao ? acao->Caption() : it.def.cadastro,
                                                std::move(chave), {}});
}

void TnRuvControleAuditorias::AlternarRevisado() {
  if (FLinhas.empty() || FLinhaAtual < 0) {
    nMessageDlg(kMsgNenhumDadoAuditoria, TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  // Taken by reference so the flag changes in the stored row, which DescreverResultados reads. The
  // next run rebuilds the rows and sets the flag from the recorded keys again.
  TnLinhaAuditoria& l = FLinhas[static_cast<std::size_t>(FLinhaAtual)];
  l.revisado = l.revisado != 0 ? 0 : 1;
}

}  // namespace ostrel
