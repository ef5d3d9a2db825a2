#include "nRuvDMTabelaSalarial_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nRuvDMTabelaSalPer_U.h"
#include "nRuvUtilSalarial_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kMsgDescricaoNula = "Descrição da Tabela Salarial não pode ser nula!";
constexpr const char* kMsgTipoContaInvalido = "Tipo da Conta Inválido!";
constexpr const char* kMsgTipoSalarioInvalido = "Tipo do Salário Inválido!";
constexpr const char* kMsgTabelaEmUso =
    "Tabela Salarial utilizada no Histórico de Salários de funcionários, não pode ser excluída!";

constexpr const char* kClasseTabelaSalPer = "TnRuvDMTabelaSalPer";
constexpr int kTipoSalarioMensal = 1;
constexpr int kTipoSalarioMaximo = 6;

// The salary tables of a structure: any row means the structure is in use.
constexpr const char* kSQLTabelaSalarial06 =
    "SELECT T.CODIGOESTRUTSAL, T.CODIGOTABSAL, T.TIPOCONTA, T.TIPOSALARIO, T.DESCRTABSAL FROM TABELASALARIAL T "
    "WHERE T.CODIGOESTRUTSAL = :CODIGOESTRUTSAL ORDER BY T.CODIGOTABSAL";

// "TabelaSalPerDel" for the delta row's salary table.
void ExcluirPeriodos(TnDMConexao& conexao, const TnDelta& delta) {
  ExecutarSQLDireto(conexao, "TabelaSalPerDel",
                    ParametrosTabelaSalarial(PegarValorDelta(delta, "CODIGOESTRUTSAL"), PegarValorDelta(delta, "CODIGOTABSAL")));
}

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTabelaSalarial{
    .categoria = menu::kHistoricoSalarioEstrutura,
    .caption = kCaptionTabelaSalarial,
    .ordem = 20,
    .tabela = "TABELASALARIAL",
    .sql = "SELECT T.* FROM TABELASALARIAL T ORDER BY T.CODIGOESTRUTSAL, T.CODIGOTABSAL"};
constexpr TnFatosClasse kFatosConsultaTabelaSalarial =
    ConsultaDe(kFatosTabelaSalarial,
               {.categoria = menu::kConsultaHistoricoSalarioEstrutura,
                .caption = kCaptionTabelaSalarial,
                .ordem = 20,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOESTRUTSAL, T.CODIGOTABSAL, T.TIPOCONTA, T.TIPOSALARIO, T.DESCRTABSAL "
                       "FROM TABELASALARIAL T ORDER BY T.CODIGOESTRUTSAL, T.CODIGOTABSAL"});
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMTabelaSalarial::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({kClasseTabelaSalPer, "CODIGOESTRUTSAL;CODIGOTABSAL", "CODIGOESTRUTSAL;CODIGOTABSAL", "",
                  kCaptionTabelaSalPer});
  ConfigurarClassificacao();
  if (nClientDataSet().Active()) LigarClassificacao();  // the first open comes before the hooks
  AplicarTipoConta();
}

void TnRuvDMTabelaSalarial::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  DesligarClassificacao();
}

void TnRuvDMTabelaSalarial::ConfigurarClassificacao() {
  classificacao_.SetTabela("TabelaSalarial");
  classificacao_.SetCampoClassificacao("CodigoTabSal");
  classificacao_.SetCampoTipoConta("TipoConta");
  classificacao_.SetChaveEstrangeira("CodigoEstrutSal");
  classificacao_.SetChaveLocal("CodigoTabSal");
  classificacao_.SetPrimeiroNivel1(false);
  classificacao_.SetPrimeiroNivelAnalitico(false);
  classificacao_.SetFonteMascara(
      [](const TnValores& estrutura) { return estrutura.empty() ? std::string() : MascaraEstrutura(estrutura.front()); });
}

void TnRuvDMTabelaSalarial::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "TIPOCONTA")) AplicarTipoConta();
}

bool TnRuvDMTabelaSalarial::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (IguaisSemCaixa(info.classe, kClasseTabelaSalPer)) return periodosVisiveis_;
  return TnDMClientDataSet::DetalheVisivel(info);
}

// Titles have no salary type and no periods; an entry made analytic while
// edited is proposed "Mensal" (a type already chosen is kept).
void TnRuvDMTabelaSalarial::AplicarTipoConta() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active()) return;
  const bool temLinha = !ds.IsEmpty() || ds.State() == TnDataSetState::dsInsert;
  const int tipo = temLinha ? InteiroOuZero(ds.FieldByName("TIPOCONTA")) : 0;
  EdEnabledField("TIPOSALARIO", tipo != kTipoContaSintetica);
  periodosVisiveis_ = tipo == kTipoContaAnalitica;
  TnField& tipoSalario = ds.FieldByName("TIPOSALARIO");
  if (tipo == kTipoContaAnalitica && ds.EmEdicao() && tipoSalario.EhNulo())
    tipoSalario.DefinirValor(std::int16_t{kTipoSalarioMensal});
}

void TnRuvDMTabelaSalarial::LigarClassificacao() {
  if (classificacao_.Active()) return;
  classificacao_.SetConnection(&Contexto().Conexao());
  classificacao_.SetActive(true);
}

void TnRuvDMTabelaSalarial::DesligarClassificacao() {
  classificacao_.SetActive(false);
  classificacao_.SetConnection(nullptr);
}

// ---------------------------------------------------------------- hooks

void TnRuvDMTabelaSalarial::nClientDataSetAfterOpen() {
  TnDMClientDataSet::nClientDataSetAfterOpen();
  LigarClassificacao();
}

void TnRuvDMTabelaSalarial::nClientDataSetAfterClose() {
  TnDMClientDataSet::nClientDataSetAfterClose();
  DesligarClassificacao();
}

void TnRuvDMTabelaSalarial::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  classificacao_.Refresh();
}

void TnRuvDMTabelaSalarial::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  AplicarTipoConta();
}

void TnRuvDMTabelaSalarial::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  AplicarTipoConta();
}

void TnRuvDMTabelaSalarial::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "TIPOCONTA")) AplicarTipoConta();
}

// Pending rows of this module are in the tree already (posted, not saved):
// the table is read again only when there are none.
void TnRuvDMTabelaSalarial::AtualizarClassificacao() {
  if (nClientDataSet().ChangeCount() == 0) classificacao_.Refresh();
}

void TnRuvDMTabelaSalarial::nClientDataSetBeforeInsert() {
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  AtualizarClassificacao();
}

void TnRuvDMTabelaSalarial::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  TnField& tipo = nClientDataSet().FieldByName("TIPOCONTA");
  if (tipo.EhNulo()) tipo.DefinirValor(std::int16_t{kTipoContaSintetica});
  AplicarTipoConta();
}

std::string TnRuvDMTabelaSalarial::MascaraAtual() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert) return {};
  return MascaraEstrutura(ds.FieldByName("CODIGOESTRUTSAL").Valor());
}

TnValores TnRuvDMTabelaSalarial::ChaveEstrangeira() const {
  return {nClientDataSet().FieldByName("CODIGOESTRUTSAL").Valor()};
}

int TnRuvDMTabelaSalarial::TipoClassificacao() const {
  return InteiroOuZero(nClientDataSet().FieldByName("TIPOCONTA")) - 1;
}

bool TnRuvDMTabelaSalarial::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSet::nClientDataSetSetText(campo, texto)) return true;
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOTABSAL")) return false;
  FormatarCodigoDigitado(campo, texto);
  return true;
}

// A typed code takes the structure's mask; blanks clear it.
void TnRuvDMTabelaSalarial::FormatarCodigoDigitado(TnField& campo, std::string_view texto) {
  const std::string_view aparado = ApararEspacos(texto);
  if (aparado.empty()) return campo.Clear();
  const std::string mascara = MascaraAtual();
  campo.DefinirValor(mascara.empty() ? std::string(texto) : FormatarClassificacao(aparado, mascara));
}

// The code, the structure and the type checked against the tree; rows the
// save checks will refuse anyway (blank code, bad type) are left to them.
void TnRuvDMTabelaSalarial::ChecarClassificacao() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& codigo = ds.FieldByName("CODIGOTABSAL");
  const int tipoConta = InteiroOuZero(ds.FieldByName("TIPOCONTA"));
  if (EmBranco(codigo) || InteiroOuZero(ds.FieldByName("CODIGOESTRUTSAL")) <= 0 ||
      (tipoConta != kTipoContaSintetica && tipoConta != kTipoContaAnalitica))
    return;
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  if (inserindo) {
    // Typed before its structure was, the code gets the mask now.
    const std::string mascara = MascaraAtual();
    if (!mascara.empty()) {
      const std::string formatado = FormatarClassificacao(codigo.ComoString(), mascara);
      if (formatado != codigo.ComoString()) codigo.DefinirValor(formatado);
    }
  }
  try {
    if (inserindo)
      classificacao_.CheckInsert(codigo.ComoString(), TipoClassificacao(), ChaveEstrangeira());
    else if (ds.State() == TnDataSetState::dsEdit)
      classificacao_.CheckUpdate(codigo.ComoString(), TipoClassificacao(), ChaveEstrangeira(), codigo.OldValue());
  } catch (const EnClassification& e) {
    throw EnField("CODIGOTABSAL", e.what());
  }
}

void TnRuvDMTabelaSalarial::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  postandoInsercao_ = nClientDataSet().State() == TnDataSetState::dsInsert;
  ChecarClassificacao();
}

void TnRuvDMTabelaSalarial::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  const TnClientDataSet& ds = nClientDataSet();
  const std::string codigo = ds.FieldByName("CODIGOTABSAL").ComoString();
  if (postandoInsercao_)
    classificacao_.SincroInserir(codigo, TipoClassificacao(), ChaveEstrangeira());
  else
    classificacao_.SincroAlterar(codigo, TipoClassificacao(), ChaveEstrangeira(), TnValor(codigo));
}

void TnRuvDMTabelaSalarial::ChecarTabelaEmUso() const {
  const TnClientDataSet& ds = nClientDataSet();
  ChecarCampo(PegarTemRegistro(Contexto().Conexao(), "FUNCSALARIO", "CODIGOTABSAL",
                               "CODIGOESTRUTSAL = :CODIGOESTRUTSAL AND CODIGOTABSAL = :CODIGOTABSAL",
                               ParametrosTabelaSalarial(ds.FieldByName("CODIGOESTRUTSAL").Valor(),
                                               ds.FieldByName("CODIGOTABSAL").Valor())),
              "CODIGOTABSAL", kMsgTabelaEmUso);
}

// The refusals of a deletion come before the base takes the open periods'
// rows with it.
void TnRuvDMTabelaSalarial::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  AtualizarClassificacao();
  const TnValor codigo = ds.FieldByName("CODIGOTABSAL").Valor();
  try {
    classificacao_.CheckDelete(ChaveEstrangeira(), codigo);
  } catch (const EnClassification& e) {
    throw EnField("CODIGOTABSAL", e.what());
  }
  ChecarTabelaEmUso();
  chaveExcluida_ = {ds.FieldByName("CODIGOESTRUTSAL").Valor(), codigo};
}

void TnRuvDMTabelaSalarial::nClientDataSetAfterDelete() {
  TnDMClientDataSet::nClientDataSetAfterDelete();
  if (chaveExcluida_.size() != 2) return;
  classificacao_.SincroDeletar({chaveExcluida_[0]}, chaveExcluida_[1]);
  chaveExcluida_.clear();
  AplicarTipoConta();
}

void TnRuvDMTabelaSalarial::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  ChecarCampo(InteiroOuZero(ds.FieldByName("CODIGOESTRUTSAL")) <= 0, "CODIGOESTRUTSAL", kMsgCodigoEstrutSalInvalido);
  ChecarCampo(EmBranco(ds.FieldByName("CODIGOTABSAL")), "CODIGOTABSAL", kMsgCodigoTabSalNulo);
  ChecarCampo(EmBranco(ds.FieldByName("DESCRTABSAL")), "DESCRTABSAL", kMsgDescricaoNula);
  const int tipoConta = InteiroOuZero(ds.FieldByName("TIPOCONTA"));
  ChecarCampo(tipoConta != kTipoContaSintetica && tipoConta != kTipoContaAnalitica, "TIPOCONTA", kMsgTipoContaInvalido);
  TnField& tipoSalario = ds.FieldByName("TIPOSALARIO");
  if (tipoConta == kTipoContaSintetica) {
    if (!tipoSalario.EhNulo()) tipoSalario.Clear();
  } else {
    const int tipo = InteiroOuZero(tipoSalario);
    ChecarCampo(tipo < kTipoSalarioMensal || tipo > kTipoSalarioMaximo, "TIPOSALARIO", kMsgTipoSalarioInvalido);
  }
  // The value lists and the structure's lookup after the texts above.
  TnDMClientDataSet::ValidarDado();
}

// The periods go with their salary table.
void TnRuvDMTabelaSalarial::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete) return;
  ExcluirPeriodos(Contexto().Conexao(), delta);
}

// An entry saved as a title loses its periods.
void TnRuvDMTabelaSalarial::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukModify) return;
  const TnValor tipo = PegarValorDelta(delta, "TIPOCONTA");
  if (tipo.EhNulo() || tipo.ComoInteger() != kTipoContaSintetica) return;
  ExcluirPeriodos(Contexto().Conexao(), delta);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCTabelaSalarial::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kCaptionTabelaSalarial, "CODIGOTABSAL");
}

}  // namespace corvane

namespace nRuvDMTabelaSalarial_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{"TabelaSalarial06", corvane::kSQLTabelaSalarial06}}},
                                   fw::Classe<corvane::TnRuvDMTabelaSalarial>(corvane::kFatosTabelaSalarial),
                                   fw::Classe<corvane::TnRuvDCTabelaSalarial>(corvane::kFatosConsultaTabelaSalarial));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTabelaSalarial_U
