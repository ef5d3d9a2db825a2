#include "nRuvDMCadEventoBase_U.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nRegrasEventoVariavel_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// The periods where the selector shows the "last calculated value" option.
bool EhTipoComOpcaoComplementar(int tipo) { return tipo == 5 || tipo == 7 || tipo == 9; }

int TextoParaCodigo(std::string_view texto) {
  const std::string t(ApararEspacos(texto));
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(t);
}

}  // namespace

int CodigoDosParametros(const std::string& parametros, std::string_view nome) {
  for (const std::string& par : SepararLista(parametros)) {
    const auto igual = par.find('=');
    if (igual != std::string::npos && IguaisSemCaixa(ApararEspacos(par.substr(0, igual)), nome))
      return TextoParaCodigo(par.substr(igual + 1));
  }
  return -1;
}

// ---------------------------------------------------------------- selection and header

std::string TnRuvDMCadEventoBase::PegarVerificaSelecao() const {
  return ehFixo_ ? "CodigoEmpresa" : "CodigoEmpresa;CodigoPerCalculo";
}

bool TnRuvDMCadEventoBase::TemLinha() const {
  const TnClientDataSet& ds = nClientDataSet();
  return ds.Active() && (!ds.IsEmpty() || ds.State() == TnDataSetState::dsInsert);
}

int TnRuvDMCadEventoBase::PeriodoDaLinha() const {
  const TnField* f = nClientDataSet().FindField("CODIGOPERCALCULO");
  if (TemLinha() && f && !f->EhNulo()) return f->ComoInteger();
  return codigoPerCalculo_;
}

int TnRuvDMCadEventoBase::TipoCalculo(int codigoPerCalculo) const {
  const TnValor tipo = PegarValorCampo("PERIODOCALCULO", "CODIGOTIPOCALC", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                                       {{"E", codigoEmpresa_}, {"P", codigoPerCalculo}});
  return tipo.EhNulo() ? 0 : tipo.ComoInteger();
}

TnData TnRuvDMCadEventoBase::CompetenciaDaLinha() const {
  const TnData compet = CompetenciaDoPeriodo(codigoEmpresa_, PeriodoDaLinha());
  return compet.EhZero() ? DataPublicada("gCompetCalculo") : compet;
}

// The raise's conference shows one period that need not be the active one:
// its rows are read for it.
void TnRuvDMCadEventoBase::FixarCabecalho(int codigoEmpresa, int codigoPerCalculo) {
  cabecalhoFixo_ = true;
  codigoEmpresa_ = codigoEmpresa;
  codigoPerCalculo_ = codigoPerCalculo;
  if (!ehFixo_)
    AbrirComSQL("SELECT T.* FROM " + TabelaPrincipal() +
                    " T WHERE T.CODIGOEMPRESA = :E AND T.CODIGOPERCALCULO = :P ORDER BY T.CODIGOEMPRESA, "
                    "T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.SEQ",
                {{"E", codigoEmpresa}, {"P", codigoPerCalculo}});
  AplicarSeletor();
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMCadEventoBase::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  regras_.AoCriar(ehFixo_ ? "nruvRREventoFixo" : "nruvRREventoVariavel");
}

void TnRuvDMCadEventoBase::DataModuleDestroy() {
  regras_.AoDestruir();
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMCadEventoBase::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  regras_.LerChaves();
  if (cabecalhoFixo_) return;
  codigoEmpresa_ = PegarEmpresaAtiva();
  codigoPerCalculo_ = ehFixo_ ? 0 : InteiroPublicado("gCodigoPerCalculo");
  const TnValor agrupador =
      PegarValorCampo("PERIODOCALCULO", "CODIGOPERCALCULOAGRUPADOR", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                      {{"E", codigoEmpresa_}, {"P", codigoPerCalculo_}});
  codPerCalculoAgrupador_ = agrupador.EhNulo() ? 0 : agrupador.ComoInteger();
}

void TnRuvDMCadEventoBase::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  regras_.ConfigurarValorCentroCusto();
  Horas().Ligar();
  if (!ehFixo_) EdVisibleField("CODIGOPERCALCULO", false);
  // The selector stands for the column in the header.
  EdVisibleField(ehFuncionario_ ? "CODIGOFUNCCONTR" : "CODIGOEVENTO", false);
  CarregarListaNavegacao();
  DeclararSeletor();
  if (const int dado = CodigoDosParametros(ParametrosCriacao(), NomeSeletor()); dado > 0) FixarSeletor(dado);
  AplicarSeletor();
}

void TnRuvDMCadEventoBase::Refresh() {
  TnDMClientDataSetRescisao::Refresh();
  if (Importacao()) return;
  if (!cabecalhoFixo_) ConfigurarTabela();
  if (!seletorFixo_) CarregarListaNavegacao();
  AplicarSeletor();
}

// ---------------------------------------------------------------- the selector

void TnRuvDMCadEventoBase::DeclararSeletor() {
  if (TemEntradaLivre(*this, NomeSeletor())) return;
  const std::string inicial = navegacao_.empty() ? std::string() : std::to_string(navegacao_.front());
  DeclararEntradaLivre(*this, {.nome = NomeSeletor(),
                               .legenda = ehFuncionario_ ? kLegendaSeletorFuncionario : kLegendaSeletorEvento,
                               .tipo = TnTipoEntradaLivre::Inteiro,
                               .valorPadrao = inicial,
                               .lookupClasse = ehFuncionario_ ? "TnRuvDCFuncionario" : "TnRuvDCEvento",
                               .lookupChave = ehFuncionario_ ? "CODIGOFUNCCONTR" : "CODIGOEVENTO",
                               .lookupResultado = ehFuncionario_ ? "NOMEFUNC" : "DESCREVENTO",
                               .aoMudar = [this](const std::string&) { AplicarSeletor(); }});
  auto botao = [this](const char* nome, const char* caption, const char* atalho, int imagem, bool proximo) {
    CriarToolButton(ActionsDataSet(), nome, caption,
                    {.imageIndex = imagem, .shortCut = atalho, .onExecute = [this, proximo](TnAction&) {
                       proximo ? actProximo() : actAnterior();
                     }});
  };
  botao(ehFuncionario_ ? kAcaoFuncionarioAnterior : kAcaoEventoAnterior,
        ehFuncionario_ ? kCaptionFuncionarioAnterior : kCaptionEventoAnterior, "Shift+PgUp", 226, false);
  botao(ehFuncionario_ ? kAcaoProximoFuncionario : kAcaoProximoEvento,
        ehFuncionario_ ? kCaptionProximoFuncionario : kCaptionProximoEvento, "Shift+PgDn", 227, true);
  if (ehFuncionario_) ConfigurarSeletorFuncionario();
}

// The workers still employed (the employee lookup's rows without a
// dismissal date), or every pay item, in code order.
void TnRuvDMCadEventoBase::CarregarListaNavegacao() {
  if (seletorFixo_) return;
  navegacao_.clear();
  const char* classe = ehFuncionario_ ? "TnRuvDCFuncionario" : "TnRuvDCEvento";
  auto* lista = dynamic_cast<TnDMClientDataSet*>(&InstanciasDM(Contexto()).CriarDM(classe, nullptr, "_Navegacao"));
  if (lista) {
    TnClientDataSet& ds = lista->nClientDataSet();
    ds.Refresh();
    const TnField* demissao = ds.FindField("DATADEM");
    const TnField* empresa = ds.FindField("CODIGOEMPRESA");
    const TnField& codigo = ds.FieldByName(ehFuncionario_ ? "CODIGOFUNCCONTR" : "CODIGOEVENTO");
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (ehFuncionario_ && ((demissao && !demissao->EhNulo()) ||
                             (empresa && !empresa->EhNulo() && empresa->ComoInteger() != codigoEmpresa_)))
        continue;
      if (!codigo.EhNulo()) navegacao_.push_back(codigo.ComoInteger());
    }
  }
  InstanciasDM(Contexto()).DestruirDM(lista);
  std::sort(navegacao_.begin(), navegacao_.end());
  navegacao_.erase(std::unique(navegacao_.begin(), navegacao_.end()), navegacao_.end());
  posicao_ = 0;
}

int TnRuvDMCadEventoBase::CodigoSeletor() const {
  auto& dm = const_cast<TnRuvDMCadEventoBase&>(*this);
  if (!TemEntradaLivre(dm, NomeSeletor())) return -1;
  return TextoParaCodigo(ValorEntradaLivre(dm, NomeSeletor()));
}

void TnRuvDMCadEventoBase::SelecionarCodigo(int codigo) {
  DefinirValorEntradaLivre(*this, NomeSeletor(), codigo > 0 ? std::to_string(codigo) : std::string());
  AplicarSeletor();
}

void TnRuvDMCadEventoBase::FixarSeletor(int codigo) {
  seletorFixo_ = true;
  navegacao_ = {codigo};
  posicao_ = 0;
  DefinirValorEntradaLivre(*this, NomeSeletor(), std::to_string(codigo));
  HabilitarEntradaLivre(*this, NomeSeletor(), false);
  AplicarSeletor();
}

void TnRuvDMCadEventoBase::actAnterior() {
  if (navegacao_.empty()) return;
  if (posicao_ > 0) --posicao_;
  SelecionarCodigo(navegacao_[posicao_]);
}

void TnRuvDMCadEventoBase::actProximo() {
  if (navegacao_.empty()) return;
  if (posicao_ + 1 < navegacao_.size()) ++posicao_;
  SelecionarCodigo(navegacao_[posicao_]);
}

// The rows of the header's company (and period) and of the selector's code;
// an empty selector shows none. The codes are integers here, never text.
void TnRuvDMCadEventoBase::AplicarSeletor() {
  if (!TemEntradaLivre(*this, NomeSeletor())) return;
  const int codigo = CodigoSeletor();
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao()) {
    // A row being typed keeps its place: the rows follow after its post.
    filtroPendente_ = true;
    if (ds.State() == TnDataSetState::dsInsert && codigo > 0)
      ds.FieldByName(ehFuncionario_ ? "CODIGOFUNCCONTR" : "CODIGOEVENTO").DefinirValor(codigo);
  } else {
    FiltrarLinhas();
  }
  if (codigo > 0) {
    const auto it = std::find(navegacao_.begin(), navegacao_.end(), codigo);
    if (it != navegacao_.end()) posicao_ = static_cast<std::size_t>(it - navegacao_.begin());
  }
  MostrarDataDemissao();
  MostrarBuscarUltimoValor();
  SeletorAplicado();
}

void TnRuvDMCadEventoBase::FiltrarLinhas() {
  filtroPendente_ = false;
  char filtro[160];
  std::snprintf(filtro, sizeof filtro, "CODIGOEMPRESA = %d", codigoEmpresa_);
  std::string texto = filtro;
  if (!ehFixo_) {
    std::snprintf(filtro, sizeof filtro, " and CODIGOPERCALCULO = %d", codigoPerCalculo_);
    texto += filtro;
  }
  // No contract or item has code 0: an empty selector shows no row.
  std::snprintf(filtro, sizeof filtro, ehFuncionario_ ? " and CODIGOFUNCCONTR = %d" : " and CODIGOEVENTO = %d",
                std::max(CodigoSeletor(), 0));
  nClientDataSet().SetFiltroModulo(texto + filtro);
}

void TnRuvDMCadEventoBase::MostrarDataDemissao() {
  if (!ehFuncionario_) return;
  const int codigo = CodigoSeletor();
  std::string texto;
  if (codigo > 0) {
    const TnValor demissao = PegarValorCampo("FUNCCONTRATO", "DATADEM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                             {{"E", codigoEmpresa_}, {"C", codigo}});
    if (!demissao.EhNulo()) texto = kTextoDataDemissao + demissao.ComoData().ParaTextoBR();
  }
  DefinirTextoStatus(*this, kStatusDataDemissao, NomeSeletor(), texto, TnCorStatus::Vermelho);
}

void TnRuvDMCadEventoBase::MostrarBuscarUltimoValor() {
  if (ehFixo_ || !nClientDataSet().FindField("BUSCARULTVALORCALC")) return;
  EdVisibleField("BUSCARULTVALORCALC", EhTipoComOpcaoComplementar(TipoCalculo(codigoPerCalculo_)));
}

// ---------------------------------------------------------------- typing

void TnRuvDMCadEventoBase::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  regras_.ConfigurarCampo(campo, ehFixo_);
}

void TnRuvDMCadEventoBase::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  regras_.ConfigurarOrigemDado(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo || ds.State() != TnDataSetState::dsInsert) return;
  const int codigo = CodigoSeletor();
  TnField& alvo = ds.FieldByName(ehFuncionario_ ? "CODIGOFUNCCONTR" : "CODIGOEVENTO");
  if (codigo > 0 && (alvo.EhNulo() || alvo.ComoInteger() != codigo)) alvo.DefinirValor(codigo);
}

void TnRuvDMCadEventoBase::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeInsert();
  if (!Importacao() && CodigoSeletor() <= 0)
    throw std::runtime_error(ehFuncionario_ ? kMsgSelecioneFuncionario : kMsgSelecioneEvento);
}

void TnRuvDMCadEventoBase::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  regras_.AbrirEntradaNova();
}

// The rows follow the selector typed while the row was; the posted row stays
// the current one (its key is taken before the post: the old filter hides it).
void TnRuvDMCadEventoBase::nClientDataSetAfterPost() {
  TnDMClientDataSetRescisao::nClientDataSetAfterPost();
  if (!filtroPendente_) return;
  FiltrarLinhas();
  if (!chavePostada_.empty()) nClientDataSet().Locate(ChavePrimaria(), chavePostada_);
  chavePostada_.clear();
}

void TnRuvDMCadEventoBase::nClientDataSetAfterCancel() {
  TnDMClientDataSetRescisao::nClientDataSetAfterCancel();
  if (filtroPendente_) FiltrarLinhas();
}

void TnRuvDMCadEventoBase::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) {
    regras_.ChecarEventoInterno();
    ChecarConfigurarCampo(campo);
  } else if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR")) {
    ChecarConfigurarCampo(campo);
  }
}

void TnRuvDMCadEventoBase::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  regras_.ProporCentroCustoPadrao(campo);
}

void TnRuvDMCadEventoBase::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) regras_.FiltrarEventosDaEmpresa(filtro);
}

void TnRuvDMCadEventoBase::DepoisCriarFiltroLista(std::string& filtro) const {
  TnDMClientDataSetRescisao::DepoisCriarFiltroLista(filtro);
  if (ehFixo_) return;
  std::string condicao = "CODIGOPERCALCULO = " + std::to_string(codigoPerCalculo_);
  if (const int item = CodigoSeletor(); !ehFuncionario_ && item > 0)
    condicao += " and CODIGOEVENTO = " + std::to_string(item);
  filtro = ApararEspacos(filtro).empty() ? condicao : "(" + filtro + ") and " + condicao;
}

// ---------------------------------------------------------------- saving

void TnRuvDMCadEventoBase::ValidarDado() {
  regras_.ZerarCampoInativo(ehFixo_);
  TnDMClientDataSetRescisao::ValidarDado();
  const bool inserindo = nClientDataSet().State() == TnDataSetState::dsInsert;
  if (!Importacao()) {
    if (inserindo) ChecarSeletorNaInclusao();
    regras_.ChecarEventoInterno();
  }
  // Every insert and change, whoever types it.
  regras_.ChecarAcaoUsuario();
  if (!Importacao() && inserindo && EncontrouLancamentoEvento() &&
      nMessageDlg(kPerguntaLancamentoIgual, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    throw std::runtime_error(kMsgInclusaoCancelada);
  regras_.ArredondarReferencia();
  regras_.ChecarPlanoPrevidenciaPrivada();
  const int periodo = PeriodoDaLinha();
  regras_.ChecarEstruturaVariavel(periodo);
  ChecarFeriasNoFixo();
  regras_.ChecarTipoAulaObrigatorio(DataPublicada("gCompetCalculo"));
  regras_.ChecarContratoBaixado();
  // The limit asked the person already: a declined entry stops silently.
  if (!regras_.HoraExtraDentroDoLimite(periodo)) Abort();
  if (!ehFixo_)
    ValidarEventosVariaveisPLR(regras_.CodigoEstrutura(), Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), periodo);
  regras_.ChecarLimiteInclusao();
}

// The selector's code as the row takes it: empty, unknown or internal ones
// are refused.
void TnRuvDMCadEventoBase::ChecarSeletorNaInclusao() {
  const int codigo = CodigoSeletor();
  if (codigo <= 0) throw std::runtime_error(ehFuncionario_ ? kMsgSelecioneFuncionario : kMsgSelecioneEvento);
  if (ehFuncionario_) {
    if (!PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                          {{"E", codigoEmpresa_}, {"C", codigo}}))
      throw EnField(NomeSeletor(), kMsgFuncionarioNaoCadastrado);
    return;
  }
  if (!PegarTemRegistro("EVENTO", "CODIGOEVENTO", "CODIGOEVENTO = :V", {{"V", codigo}}))
    throw EnField(NomeSeletor(), kMsgEventoNaoCadastrado);
  if (payroll::EhEventoSistema(codigo)) throw EnField(NomeSeletor(), MensagemEventoInterno());
}

// Exactly the same keys; an empty cost centre, other company or class type
// is 0 on both sides, so that one naming another cost centre is no copy.
bool TnRuvDMCadEventoBase::EncontrouLancamentoEvento() {
  const TnClientDataSet& ds = nClientDataSet();
  auto valor = [&](const char* campo) -> std::int64_t {
    const TnField& f = ds.FieldByName(campo);
    return f.EhNulo() ? 0 : f.ComoInt64();
  };
  std::string condicao = "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOEVENTO = :V AND "
                         "COALESCE(CODIGOCENTROCUSTO, 0) = :CC AND COALESCE(CODIGOOUTEMP, 0) = :OE AND "
                         "COALESCE(CODIGOPROFTIPOAULA, 0) = :TA";
  TnParametros p{{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")}, {"V", Inteiro("CODIGOEVENTO")},
                 {"CC", valor("CODIGOCENTROCUSTO")}, {"OE", valor("CODIGOOUTEMP")}, {"TA", valor("CODIGOPROFTIPOAULA")}};
  if (!ehFixo_) {
    condicao += " AND CODIGOPERCALCULO = :P";
    p.Adicionar("P", PeriodoDaLinha());
  }
  if (ds.State() == TnDataSetState::dsEdit) {
    condicao += " AND SEQ <> :S";
    p.Adicionar("S", Inteiro("SEQ"));
  }
  return PegarTemRegistro(TabelaPrincipal(), "CODIGOEVENTO", condicao, p);
}

void TnRuvDMCadEventoBase::ChecarFeriasNoFixo() {
  if (!ehFixo_ || Importacao()) return;
  if (regras_.CodigoEstrutura().starts_with("03")) throw std::runtime_error(kMsgFeriasNosFixos);
}

void TnRuvDMCadEventoBase::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  // An empty value, then an empty reference, is 0.
  TnClientDataSet& ds = nClientDataSet();
  for (const char* c : {"VALOREVENTO", "REFEREVENTO"})
    if (ds.FieldByName(c).EhNulo()) ds.FieldByName(c).DefinirValor(TnDecimal());
  chavePostada_.clear();
  if (filtroPendente_)
    for (const std::string& campo : SepararLista(ChavePrimaria())) chavePostada_.push_back(ds.FieldByName(campo).Valor());
}

// Once per screen; never when the raise's conference saves.
void TnRuvDMCadEventoBase::ConfirmarPeriodoSuperior() {
  if (ehFixo_ || Importacao() || jaAvisou_ || origemDM_ == kOrigemConferenciaDissidio) return;
  if (!ConfirmarLctoEvVariavelPerCalcSuperior(Inteiro("CODIGOEMPRESA"), PeriodoDaLinha())) Abort();
  jaAvisou_ = true;
}

void TnRuvDMCadEventoBase::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeDelete();
  regras_.ChecarAcaoUsuario();
}

}  // namespace corvane
