#include "nRuvDMFuncionarioINS_U.h"

#include "nPaineisProfessorFuncionarioCompleto_U.h"
#include "nRuvDMFuncContrato_U.h"
#include "nRuvDMFuncPessoa_U.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nMatriculaESocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/payroll/rules/nValidacaoPessoa_U.h"
#include "platform/payroll/rules/nValidacoesContratoVerdeAmarelo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasseCompleto = "TnRuvDMFuncionarioINS";
constexpr std::int64_t kMaiorCodigoContratoCompleto = 999999999;
constexpr int kTipoSalarioHoraFuncionarioINS = 5;

// ---------------------------------------------------------------- class facts

// The screen opens empty and holds at most the row being typed or loaded.
constexpr TnFatosClasse kFatosFuncionarioINS{
    .categoria = menu::kFuncionariosCadastros,
    .caption = kCaptionFuncionarioINS,
    .ordem = 20,
    .tabela = "FUNCIONARIO",
    .sql = "SELECT T.* FROM FUNCIONARIO T WHERE T.CODIGOEMPRESA = 0 AND T.CODIGOFUNCCONTR = 0 "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"};

// The field (campo) or the whole row (null).
bool EhCampoCompleto(const TnField* campo, const char* nome) { return campo == nullptr || IguaisSemCaixa(campo->Nome(), nome); }

bool Vazio(const TnField& f) { return f.EhNulo() || ApararEspacos(f.ComoString()).empty(); }

// A global parameter's number; 0 when it is empty or no number.
int InteiroDoParametro(std::string_view nome) {
  const std::string_view texto = ApararEspacos(PegarValorExternalVar(nome));
  int valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size() ? valor : 0;
}

// The lookups of the general registries that a company narrows to its own copy.
template <class TRegistro>
std::string FiltrarPelaEmpresa(int empresa, std::string_view filtro) {
  return TRegistro(empresa).PegarFiltro(filtro);
}
struct TnFiltroEmpresa {
  const char* campo;
  std::string (*filtrar)(int, std::string_view);
};
constexpr TnFiltroEmpresa kFiltrosEmpresa[] = {
    {"CODIGOCARGO", FiltrarPelaEmpresa<TnCargoEmpresa>},
    {"CODIGOFUNCAO", FiltrarPelaEmpresa<TnFuncaoEmpresa>},
    {"CODIGOESCALA", FiltrarPelaEmpresa<TnEscalaEmpresa>},
    {"CODIGOESTABIL", FiltrarPelaEmpresa<TnEstabilEmpresa>},
    {"CODIGOQUALIF", FiltrarPelaEmpresa<TnQualifEmpresa>},
    {"CODIGOSIND", FiltrarPelaEmpresa<TnSindicatoEmpresa>},
    {"CODIGOTIPOCONTR", FiltrarPelaEmpresa<TnTipoContratoEmpresa>},
    {"CODIGOCONSELHO", FiltrarPelaEmpresa<TnConselhoProfisEmpresa>},
    {"CODIGOTIPOLOGRAD", FiltrarPelaEmpresa<TnTipoLogradouroEmpresa>},
};

// The other companies a lookup offers, by their kind (TIPOOUTEMP).
struct TnFiltroOutraEmpresa {
  const char* campo;
  int tipoOutEmp;
};
constexpr TnFiltroOutraEmpresa kFiltrosOutraEmpresa[] = {{"INSTITUICAOENSINO", 17}, {"AGENTEINTEGRACAO", 18}};

}  // namespace

TnRuvDMFuncionarioINS::~TnRuvDMFuncionarioINS() = default;

void TnRuvDMFuncionarioINS::PrepararSQL(std::string& /*sql*/, TnParametros& /*parametros*/) {}

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncionarioINS::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  DeclararBotaoCampo("NOMEFUNCGRAVA");
  DeclararPaineisProfessor(*this);
  estado_.emEdicao = false;
}

bool TnRuvDMFuncionarioINS::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (EhPainelProfessor(info)) return PaineisProfessorVisiveis(*this);
  return TnDMClientDataSet::DetalheVisivel(info);
}

void TnRuvDMFuncionarioINS::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnDMClientDataSet::DepoisCriarDetalhe(detalhe, info);
  if (EhPainelProfessor(info)) PrepararPainelProfessor(detalhe);
}

void TnRuvDMFuncionarioINS::DataModuleDestroy() {
  statusEsocial_.reset();
  controleImposto_.reset();
  controleImposto13_.reset();
  TnDMClientDataSet::DataModuleDestroy();
}

// ---------------------------------------------------------------- form

void TnRuvDMFuncionarioINS::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  insercaoAnterior_ = {};
  // In the cloud the organisation chart is a company's own.
  if (EhCloud() && TemDefinicao("CLASSIFORGAN")) {
    TnFieldDefinicao& classif = GetDefinicao("CLASSIFORGAN");
    classif.SetLinkKeyFields("CodigoEmpresa;ClassifOrgan");
    classif.SetLinkLookupKeyFields("CodigoEmpresa;ClassifOrgan");
  }
}

void TnRuvDMFuncionarioINS::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  // The registration book is typed only where the company keeps it by hand.
  const bool livroManual = PegarValorExternalVar("gRegistroInformat") == "0";
  for (const char* nome : {"LIVROREG", "FOLHALIVROREG", "FICHAREG", "DATAHORACADAST"})
    EdEnabledField(nome, livroManual);
  paginas_->DistribuirPaginas();
}

void TnRuvDMFuncionarioINS::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  estado_.importandoPreliminar = false;
  estado_.codigoEmpresa = InteiroDoParametro("gCodigoEmpresa");
  TnClientDataSet& ds = nClientDataSet();

  controleImposto_ = std::make_unique<TnControleImposto>(this);
  controleImposto13_ = std::make_unique<TnControleImposto>(this);
  LigarControleImpostoGPSContrato(*controleImposto_, ds, false);
  LigarControleImpostoGPSContrato(*controleImposto13_, ds, true);
  controleImposto_->CriarControleImposto();
  controleImposto13_->CriarControleImposto();

  for (const char* nome : {"CHAPEIRA", "SEXO", "NACIONALIDADE", "SINDICALIZADO"}) CorrigirDisplayLabel(nome);
  for (const auto& [nome, mascara] : {std::pair{"CPFFUNC", kMascaraCPF}, std::pair{"PISFUNC", kMascaraPIS},
                                      std::pair{"TITELEIT", kMascaraTituloEleitor},
                                      std::pair{"NUMEROINSCRINSS", kMascaraInscricaoINSS},
                                      std::pair{"CNPJCEDNT", kMascaraCNPJ}}) {
    GetDefinicao(nome).SetEditMask(mascara);
    ds.FieldByName(nome).EditMask = mascara;
  }
  // Computed or switched on by the field rules where they apply.
  for (const char* nome : {"BRPDHPPP", "ESOCIALSITUACAO", "DESCRTIPOJORNADA", "DEFOBS", "EMPCONTRATAPRENDIZ",
                           "CODIGOCURSOFORM"})
    EdEnabledField(nome, false);
  EdRequiredField("TIPOINSCRSEFIP", true);
  EdEnabledField("CODIGOATIVFEDERAL", DiversasAtividadesCNAE(estado_.codigoEmpresa));
  if (PegarValorExternalVar("gUtilFuncao") == "0") EdEnabledField("CODIGOFUNCAO", false);
  ConfigurarAutoFormato(nullptr);

  if (TnAction* inserir = ActionsDataSet().FindAction(NomeDataSetAction(TnDataSetAction::Insert))) {
    insercaoAnterior_ = inserir->OnExecute();
    inserir->SetOnExecute([this](TnAction&) { ExecutarInsercao(); });
  }

  statusEsocial_ = std::make_unique<TneSocialLabelStatus>(*this, "CODIGOFUNCCONTR");
  estado_.excluiuContratoPreliminar = false;
  estado_.cpfContratoPreliminar.clear();
  CriarBotoesFormulario();
  carga_->CriarBotoesCarga();
}

// The web client and a module without a form have no buttons of their own.
void TnRuvDMFuncionarioINS::CriarBotoesFormulario() {
  if (EhHttp() || EhHttpExe() || SemForm()) return;
  TnActionList& lista = ActionsDataSet();
  struct TnBotao {
    const char *nome, *hint, *atalho;
    int imagem;
    void (*acao)(TnRuvDMFuncionarioINS&);
  };
  for (const TnBotao& b : {TnBotao{kBotaoNovoFuncDiretor, kHintNovoFuncDiretor, "Shift+F3", 103,
                                   [](TnRuvDMFuncionarioINS& dm) { dm.NovoFuncionarioDoTipo(true); }},
                           TnBotao{kBotaoNovoFuncNormal, kHintNovoFuncNormal, "Ctrl+F3", 102,
                                   [](TnRuvDMFuncionarioINS& dm) { dm.NovoFuncionarioDoTipo(false); }},
                           TnBotao{kBotaoBuscaDadosRFB, kHintBuscaDadosRFB, "F6", 260,
                                   [](TnRuvDMFuncionarioINS& dm) { dm.BuscarDadosRFB(); }}}) {
    if (lista.FindAction(std::string("act") + b.nome)) continue;
    CriarToolButton(lista, b.nome, b.hint,
                    {.imageIndex = b.imagem, .shortCut = b.atalho, .onExecute = [this, acao = b.acao](TnAction&) {
                       acao(*this);
                     }});
  }
}

void TnRuvDMFuncionarioINS::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  for (const TnFiltroEmpresa& f : kFiltrosEmpresa)
    if (IguaisSemCaixa(campo.Nome(), f.campo)) filtro = f.filtrar(estado_.codigoEmpresa, filtro);
  for (const TnFiltroOutraEmpresa& f : kFiltrosOutraEmpresa)
    if (IguaisSemCaixa(campo.Nome(), f.campo)) {
      const std::string_view atual = ApararEspacos(filtro);
      const std::string tipo = "(TIPOOUTEMP = " + std::to_string(f.tipoOutEmp) + ")";
      filtro = atual.empty() ? tipo : "(" + std::string(atual) + ") and " + tipo;
    }
}

// Hourly salaries carry six decimals in the complement and the advance.
void TnRuvDMFuncionarioINS::ConfigurarAutoFormato(const TnField* campo) {
  if (campo && !IguaisSemCaixa(campo->Nome(), "TIPOSALARIO")) return;
  TnClientDataSet& ds = nClientDataSet();
  const TnField* tipo = ds.FindField("TIPOSALARIO");
  const bool temLinha = ds.Active() && (ds.EmEdicao() || !ds.IsEmpty());
  const bool hora = tipo && temLinha && !tipo->EhNulo() && tipo->ComoInteger() == kTipoSalarioHoraFuncionarioINS;
  for (const char* nome : {"ANTECSAL", "COMPLSAL"})
    if (TnField* f = ds.FindField(nome)) f->DisplayFormat = hora ? "#,##0.000000" : "#,##0.00";
}

bool TnRuvDMFuncionarioINS::DiversasAtividadesCNAE(int codigoEmpresa) const {
  const TnValor valor =
      PegarValorCampo("CFGEMPRESARUV", "DIVERSASATIVCNAE", "CODIGOEMPRESA = :E", {{"E", codigoEmpresa}});
  return !valor.EhNulo() && ApararEspacos(valor.ComoString()) == "1";
}

// ---------------------------------------------------------------- form actions

void TnRuvDMFuncionarioINS::ExecutarInsercao() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao()) ds.Cancel();
  if (insercaoAnterior_) {
    TnAction* inserir = ActionsDataSet().FindAction(NomeDataSetAction(TnDataSetAction::Insert));
    if (inserir) {
      insercaoAnterior_(*inserir);
      return;
    }
  }
  ds.Append();
}

void TnRuvDMFuncionarioINS::NovoFuncionarioDoTipo(bool diretor) {
  estado_.codigoFuncContrImport = -1;
  const TnValor maior = PegarValorCampo(
      "FUNCCONTRATO F JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR", "MAX(F.CODIGOFUNCCONTR)",
      "F.CODIGOEMPRESA = :E AND (CASE WHEN T.TIPOCONTR IN ('04', '08') THEN 2 ELSE 1 END) = :K",
      {{"E", estado_.codigoEmpresa}, {"K", diretor ? 2 : 1}});
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao()) ds.Cancel();
  if (maior.EhNulo() || maior.ComoInt64() <= 0) {
    ExecutarInsercao();
    return;
  }
  ds.Append();
  const std::int64_t codigo = maior.ComoInt64() + 1;
  ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(codigo);
  std::string matricula = std::to_string(codigo);
  if (TneSocialUtil::ExisteMatriculaeSocial(estado_.codigoEmpresa, matricula))
    matricula = std::to_string(TneSocialUtil::PegarProximaMatriculaeSocial(estado_.codigoEmpresa));
  ds.FieldByName("MATRICULAESOCIAL").DefinirValor(matricula);
  // The code after the kind's highest may belong to a contract of the other kind.
  AjustarCodigoContrato();
}

// The revenue's records know the name: it goes into the name the save writes.
void TnRuvDMFuncionarioINS::BuscarDadosRFB() {
  TnClientDataSet& ds = nClientDataSet();
  corvane::BuscarDadosRFB(ds);
  const TnField& nome = ds.FieldByName("NOMEFUNC");
  if (ds.EmEdicao() && !Vazio(nome) && nome.ComoString() != ds.FieldByName("NOMEFUNCGRAVA").ComoString())
    ds.FieldByName("NOMEFUNCGRAVA").DefinirValor(nome.ComoString());
}

void TnRuvDMFuncionarioINS::SairClassifOrgan() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() || !ds.FieldByName("CODIGOESTAB").EhNulo()) return;
  if (!ds.FieldByName("CLASSIFORGAN").EhNulo()) ds.FieldByName("CLASSIFORGAN").Clear();
  throw EnField("CODIGOESTAB", kMsgFilialNaoInformada);
}

// ---------------------------------------------------------------- automatic values

void TnRuvDMFuncionarioINS::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const bool linha = campo == nullptr;
  AjustarCodigoContrato();
  AtribuirPessoaContrato();
  for (const char* documento : {"PISFUNC", "CPFFUNC"})
    if (EhCampoCompleto(campo, documento)) FormatarEChecarDocumento(ds, documento, linha);
  if (EhCampoCompleto(campo, "CPFFUNC") || EhCampoCompleto(campo, "DATAADM")) OferecerCadastroPreliminar(campo);
  if (EhCampoCompleto(campo, "NUMEROINSCRINSS") && !Importacao()) MascararInscricaoINSS(ds);
  PreencherPadroesContrato(campo);
}

// Called with the CPF or the admission date typed; the preliminary admission
// (S-2190) of the CPF is taken over from here.
void TnRuvDMFuncionarioINS::OferecerCadastroPreliminar(const TnField* /*campo*/) { preliminar_->ImportarCadastroPreliminar(); }

void TnRuvDMFuncionarioINS::PreencherPadroesContrato(const TnField* campo) {
  TnClientDataSet& ds = nClientDataSet();
  auto padrao = [&ds](const char* nome, const TnValor& valor) {
    TnField& f = ds.FieldByName(nome);
    if (f.EhNulo()) f.DefinirValor(valor.Converter(f.Tipo()));
  };
  padrao("CODIGOFUNCAO", 0);
  padrao("ESOCIALSITUACAO", 1);
  if (estado_.codigoEmpresa > 0) padrao("CODIGOEMPCONTRATAAPRENDIZ", estado_.codigoEmpresa);
  if (EhLeiauteSimplificadoEmpresa() && (EhCampoCompleto(campo, "DESCRTIPOJORNADA") || EhCampoCompleto(campo, "CODIGOESCALA") ||
                                         ds.FieldByName("TIPOJORNADA").EhNulo()))
    reacoes_->PreencherDescrTipoJornada();
  // Kind 1 left the simplified layout: there the person picks the kind.
  if (!EhLeiauteSimplificadoEmpresa()) padrao("TIPOJORNADA", 1);
  padrao("TIPOADMCAGED", 10);
  PreencherMatriculaESocial();
  padrao("UTILIZACARTEIRADIGITAL", std::string("1"));
  TnField& antecipa = ds.FieldByName("ANTECIPDECIMOTERCEIROEFERIAS");
  if (EhCampoCompleto(campo, "NUMEROINSCRINSS")) antecipa.DefinirValor(std::string("0"));
  const TnField& categoria = ds.FieldByName("CATEGESOCIAL");
  // Verde e Amarelo contracts (categories 107 and 108) take their 13th salary and vacations in advance.
  if (!categoria.EhNulo() && EhCategoriaVerdeAmarelo(categoria.ComoInteger()))
    antecipa.DefinirValor(std::string("1"));
}

// An empty registration number is the contract's code, or the company's next
// free number when another contract holds that one.
void TnRuvDMFuncionarioINS::PreencherMatriculaESocial() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& matricula = ds.FieldByName("MATRICULAESOCIAL");
  const TnField& codigo = ds.FieldByName("CODIGOFUNCCONTR");
  if (!Vazio(matricula) || codigo.EhNulo()) return;
  std::string numero = codigo.ComoString();
  if (TneSocialUtil::ExisteMatriculaeSocial(estado_.codigoEmpresa, numero, codigo.ComoInteger()))
    numero = std::to_string(TneSocialUtil::PegarProximaMatriculaeSocial(estado_.codigoEmpresa));
  matricula.DefinirValor(numero);
}

// ---------------------------------------------------------------- contract code

// In the web modes a module that does not serve the web client keeps what it
// was given; elsewhere only a new contract's taken code moves on.
void TnRuvDMFuncionarioINS::AjustarCodigoContrato() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.FieldByName("CODIGOFUNCCONTR").EhNulo()) {
    if ((EhHttp() || EhHttpExe()) && !Web()) return;
    // A loaded contract keeps its own code, though its row is a new one
    // on this screen (the screen opens empty).
    if (estado_.emEdicao || ds.State() != TnDataSetState::dsInsert || !ContratoJaExiste()) return;
  }
  AtribuirProximoCodigoContrato();
}

bool TnRuvDMFuncionarioINS::ContratoJaExiste() const {
  const TnField& codigo = nClientDataSet().FieldByName("CODIGOFUNCCONTR");
  if (codigo.EhNulo()) return false;
  return PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                          {{"E", estado_.codigoEmpresa}, {"C", codigo.Valor()}});
}

// The registration number that followed the old code gets a number of its own.
void TnRuvDMFuncionarioINS::AtribuirProximoCodigoContrato() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& codigo = ds.FieldByName("CODIGOFUNCCONTR");
  TnField& matricula = ds.FieldByName("MATRICULAESOCIAL");
  const bool matriculaSegue = !codigo.EhNulo() && !Vazio(matricula) &&
                              ApararEspacos(matricula.ComoString()) == codigo.ComoString();
  const std::int64_t proximo = PegarProximoCodigo("FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :E",
                                                  {{"E", estado_.codigoEmpresa}}, 1, kMaiorCodigoContratoCompleto);
  codigo.DefinirValor(proximo);
  if (matriculaSegue)
    matricula.DefinirValor(std::to_string(TneSocialUtil::PegarProximaMatriculaeSocial(estado_.codigoEmpresa)));
}

void TnRuvDMFuncionarioINS::AtribuirPessoaContrato() {
  TnField& pessoa = nClientDataSet().FieldByName("CODIGOFUNCPESSOA");
  if (!pessoa.EhNulo() && pessoa.ComoInteger() > 0) return;
  const int doContrato = carga_->PegarCodigoFuncPessoaContrato(nullptr);
  if (doContrato > 0) pessoa.DefinirValor(doContrato);
}

bool TnRuvDMFuncionarioINS::EhLeiauteSimplificadoEmpresa() const {
  if (Importacao()) return false;
  return TneSocialUtil::EhLeiauteSimplicado01_00_00(InteiroDoParametro("gCodigoEmpresa"));
}

// ---------------------------------------------------------------- web and modes

// What the browser needs of the company's switches; the services' tokens
// stay on the server.
std::string TnRuvDMFuncionarioINS::PegarJsonConfigExtra() const {
  const int empresa = InteiroDoParametro("gCodigoEmpresa");
  return nlohmann::ordered_json{
      {"DIVERSASATIVCNAE", DiversasAtividadesCNAE(empresa)},
      {"gUtilFuncao", PegarValorExternalVar("gUtilFuncao")},
      {"tntjDemaisTiposJornada", 9},
      {"gUtilPPP", TneSocialUtil::UtilizaPPP(PegarEmpresaAtiva()) ? 1 : 0},
      {"gUtilCalcProf", PegarValorExternalVar("gUtilCalcProf")},
      {"gUtilRefeicao", PegarValorExternalVar("gUtilRefeicao")},
      {"gUtilEstrutSal", PegarValorExternalVar("gUtilEstrutSal")},
      {"gContabiliza", PegarValorExternalVar("gContabiliza")},
      {"CountSeguro", PegarQtdRegistro("SEGURO", "CODIGOSEGURO", "CODIGOSEGURO <> 0")},
      {"gRegistroInformat", PegarValorExternalVar("gRegistroInformat")}}
      .dump();
}

void TnRuvDMFuncionarioINS::CancelarOperacao() const {
  if (EhHttp() || EhHttpExe() || Web() || SemForm()) fw::CancelarOperacao(kMsgCanceladoPeloUsuarioINS);
  Abort();
}

bool TnRuvDMFuncionarioINS::AbertoPelaIntegracaoCadastros() const { return Nome() == kNomeIntegracaoCadastros; }

// Another module's save never costs the person what is being typed: a row
// being inserted or edited stays, a loaded contract is read again.
void TnRuvDMFuncionarioINS::Refresh() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.Active() && !ds.EmEdicao() && ds.ChangeCount() == 0 && !ds.IsEmpty() && estado_.emEdicao) {
    const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
    const TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
    if (!empresa.EhNulo() && !contrato.EhNulo() &&
        carga_->CarregarFuncionarioCompleto(empresa.ComoInteger(), contrato.ComoInteger()))
      return;
  }
  TnDMClientDataSet::Refresh();
}

// ---------------------------------------------------------------- the hooks, each the list of its rules

void TnRuvDMFuncionarioINS::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  campos_->Configurar(campo);
}

void TnRuvDMFuncionarioINS::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  reacoes_->AoMudar(campo);
  // The teacher panels of a contract no longer calculated as a teacher's go.
  if (IguaisSemCaixa(campo.Nome(), "FORMACALCULO")) LiberarPaineisProfessorOcultos(*this);
}

void TnRuvDMFuncionarioINS::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  reacoes_->AoSair(campo);
  // The person's own rules on the field left (a CPF, a PIS, an e-mail), not
  // only at the save.
  if (!Importacao()) payroll::ValidarCampoFuncPessoa(nClientDataSet(), campo.Nome());
  if (IguaisSemCaixa(campo.Nome(), "CLASSIFORGAN")) SairClassifOrgan();
  if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCPESSOA")) carga_->SairCodigoFuncPessoa(campo);
}

// A save refused on its required fields names the person's wrong CPF, PIS
// or e-mail at the same time.
void TnRuvDMFuncionarioINS::ColetarErrosCampos(std::vector<TnErroCampo>& erros) {
  TnDMClientDataSet::ColetarErrosCampos(erros);
  if (!Importacao()) payroll::ColetarErrosFuncPessoa(nClientDataSet(), erros);
}

void TnRuvDMFuncionarioINS::nClientDataSetDefIntButtonClick(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntButtonClick(campo);
  if (IguaisSemCaixa(campo.Nome(), "NOMEFUNCGRAVA")) carga_->CopiarSocioFuncionario();
}

bool TnRuvDMFuncionarioINS::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSet::nClientDataSetSetText(campo, texto)) return true;
  return reacoes_->AoDigitarTexto(campo, texto);
}

void TnRuvDMFuncionarioINS::nClientDataSetBeforeInsert() {
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  paginas_->AntesDeInserir();
}

void TnRuvDMFuncionarioINS::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  paginas_->DepoisDeInserir();
}

void TnRuvDMFuncionarioINS::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  paginas_->DepoisDeRolar();
}

void TnRuvDMFuncionarioINS::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  paginas_->DepoisDeCancelar();
}

void TnRuvDMFuncionarioINS::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  paginas_->DepoisDePostar();
}

void TnRuvDMFuncionarioINS::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  reacoes_->AntesDePostar();
}

void TnRuvDMFuncionarioINS::nClientDataSetBeforeScroll() {
  TnDMClientDataSet::nClientDataSetBeforeScroll();
  reacoes_->AntesDeRolar();
}

// The row's checks run before the base's.
void TnRuvDMFuncionarioINS::ValidarDado() {
  checagens_->Validar();
  TnDMClientDataSet::ValidarDado();
}

void TnRuvDMFuncionarioINS::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  gravacao_->AntesDeAplicar(delta, kind, aplicado);
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSForm() { return {}; }

namespace {

void AoIniciarCompleto() {
  RegistrarMetodoCloud(kClasseCompleto, "PegarJsonConfigExtra", fw::TnEfeitoMetodo::Le, [](TnDM& dm, std::string_view) {
    return dynamic_cast<TnRuvDMFuncionarioINS&>(dm).PegarJsonConfigExtra();
  });
}

void AoFinalizarCompleto() { DesregistrarMetodoCloud(kClasseCompleto, "PegarJsonConfigExtra"); }

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncionarioINS_U {
namespace {
std::vector<fw::TnSQLDaUnidade> SQLsDaUnidade() {
  using namespace corvane;
  std::vector<fw::TnSQLDaUnidade> todos;
  for (auto parte : {SQLsFuncionarioINSForm, SQLsFuncionarioINSCarga, SQLsFuncionarioINSCampos, SQLsFuncionarioINSReacoes,
                     SQLsFuncionarioINSPaginas, SQLsFuncionarioINSValidacao, SQLsFuncionarioINSPreliminar,
                     SQLsFuncionarioINSGravacao, SQLsFuncionarioINSHistoricos})
    for (const fw::TnSQLDaUnidade& s : parte()) todos.push_back(s);
  return todos;
}
const fw::TnUnidadeModulo kUnidade({.sqls = SQLsDaUnidade(), .aoIniciar = corvane::AoIniciarCompleto,
                                    .aoFinalizar = corvane::AoFinalizarCompleto},
                                   fw::Classe<corvane::TnRuvDMFuncionarioINS>(corvane::kFatosFuncionarioINS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncionarioINS_U
