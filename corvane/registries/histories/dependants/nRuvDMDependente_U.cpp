#include "nRuvDMDependente_U.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"
#include "platform/payroll/rules/nRegrasDependente_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasse = "TnRuvDMDependente";
constexpr const char* kClasseDet = "TnRuvDMDependenteDet";

constexpr const char* kSQLDependentes =
    "SELECT T.* FROM DEPENDENTE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGODEPEND";
constexpr TnFatosClasse kFatosDependente{.categoria = menu::kFuncionariosCadastros,
                                         .caption = "Dependentes",
                                         .ordem = 40,
                                         .tabela = "DEPENDENTE",
                                         .sql = kSQLDependentes};
constexpr TnFatosClasse kFatosDependenteDet{.categoria = menu::kFuncionariosCadastros,
                                            .caption = "Dependentes",
                                            .ordem = 40,
                                            .direito = TnDireitoClasse::EmprestadoDe,
                                            .direitoDe = kClasseRetificacaoContrato,
                                            .web = false,
                                            .tabela = "DEPENDENTE",
                                            .sql = kSQLDependentes,
                                            .criarMenu = false};

constexpr const char* kCamposDependente = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGODEPEND";
struct TnAbaDependente {
  const char* classe;
  const char* titulo;
};
constexpr TnAbaDependente kAbas[] = {{kClasseEducacaoDependente, "Educação dos Dependentes"},
                                     {kClassePeriodoIRDependente, "Períodos Exclusão IR Dependentes"}};

constexpr const char* kMsgCPFPelaIdade =
    "O preenchimento do campo CPF é obrigatório quando a idade do beneficiário( %d ) é maior ou igual a %02d anos!";

constexpr std::int16_t kOrigemDigitado = 2;
constexpr int kSexoFeminino = 2;
constexpr int kParentescoPaiMae = 3;
constexpr int kParentescoMaximo = 22;

std::string TextoDe(const TnField& f) { return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString())); }

// The company the host has selected (gCodigoEmpresa), 0 when not a number.
int EmpresaSelecionada() {
  try {
    return TnValor(std::string(ApararEspacos(PegarValorExternalVar("gCodigoEmpresa")))).ComoInteger();
  } catch (const EConvertError&) {
    return 0;
  }
}

// A kinship code's number ("03" -> 3), 0 when not a number.
int NumeroParentesco(const std::string& parentesco) {
  int n = 0;
  for (char c : parentesco) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string MensagemCPFObrigatorioPelaIdade(int idade, int idadeCPF) {
  char texto[200];
  std::snprintf(texto, sizeof texto, kMsgCPFPelaIdade, idade, idadeCPF);
  return texto;
}

bool CPFInformado(const TnValor& cpf) {
  if (cpf.EhNulo()) return false;
  const std::string texto = cpf.ComoString();
  return texto != kCPFNaoInformado && texto.size() == 14;
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMDependente::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  for (const TnAbaDependente& aba : kAbas)
    if (nFindClass(aba.classe))
      AddInfoDetalhe({.classe = aba.classe,
                      .camposMestre = kCamposDependente,
                      .camposDetalhe = kCamposDependente,
                      .nome = Sufixo(),
                      .titulo = aba.titulo});
  // Derived from the row on every change of what they read; the day-care
  // limit keeps what the person types.
  for (const char* campo : {"IDADELIMCRECHE", "EHDEPENDENTEIR", "DATAFIMIR"}) GetDefinicao(campo).SetForcarValor(true);
  for (const char* campo : {"IDADELIMCRECHE", "IDADELIMSALFAM", "IDADELIMIR"})
    GetDefinicao(campo).SetPermiteAlterarValorCloud(true);
}

void TnRuvDMDependente::DataModuleDestroy() {
  DestruirSQL(cfgEmpresaRuv_);
  statusEsocial_.reset();
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

// ---------------------------------------------------------------- configuration

// Read for the company the host has selected.
bool TnRuvDMDependente::LerVacinFreq() {
  const int empresa = EmpresaSelecionada();
  const TnParametros p{{"CODIGOEMPRESA", empresa}};
  if (cfgEmpresaRuv_)
    RefreshSQL(*cfgEmpresaRuv_, p);
  else
    cfgEmpresaRuv_ = ExecutarSQL(kSQLCfgEmpresaRuv01, p);
  empresaCfg_ = empresa;
  vacinFreq_ = !cfgEmpresaRuv_->IsEmpty() && TextoDe(cfgEmpresaRuv_->FieldByName("VACINFREQ")) == "1";
  return vacinFreq_;
}

std::string TnRuvDMDependente::PegarJsonConfigExtra() {
  return nlohmann::json{{"FVacinFreq", LerVacinFreq()}}.dump();
}

bool TnRuvDMDependente::EducacaoVisivel() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* parentesco = ds.FindField("PARENTESCO");
  return vacinFreq_ && parentesco && ds.Active() && payroll::EhParentescoFilho(TextoDe(*parentesco));
}

// The school-attendance tab follows the row's kinship; the cloud client
// decides it itself.
bool TnRuvDMDependente::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (!(EhCloud() || Cloud()) && IguaisSemCaixa(info.classe, kClasseEducacaoDependente) && !EducacaoVisivel())
    return false;
  return TnDMClientDataSetRescisao::DetalheVisivel(info);
}

void TnRuvDMDependente::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  if (!(EhCloud() || Cloud()) && empresaCfg_ != EmpresaSelecionada()) LerVacinFreq();
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOFUNCCONTR")) EdVisibleField("CODIGOFUNCCONTR", DmMaster() == nullptr);
}

void TnRuvDMDependente::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  const bool cloud = EhCloud() || Cloud();
  if (!cloud) {
    for (const char* campo : {"PARENTESCO", "SEXO", "FUMANTE"}) CorrigirDisplayLabel(campo);
    statusEsocial_ = std::make_unique<TneSocialLabelStatus>(*this, "CODIGODEPEND");
  }
  AplicarModoDetalhe();
  // The cloud client follows the kinship through the value expressions.
  if (cloud)
    for (const char* campo : {"IDADELIMIR", "IDADELIMSALFAM"}) GetDefinicao(campo).SetForcarValor(true);
  CriarAcaoImprimir(*this, "nruvRRDependente");
}

// Under another screen the contract is the master's: it is not shown, and
// rows are neither deleted nor searched for there.
void TnRuvDMDependente::AplicarModoDetalhe() {
  const bool detalhe = DmMaster() != nullptr;
  EdVisibleField("CODIGOFUNCCONTR", !detalhe);
  if (detalhe) ConfigurarActionForm({TnActBtnForm::Excluir}, false);
}

// A detail is linked to its master after it was configured.
void TnRuvDMDependente::nClientDataSetAfterRefresh() {
  TnDMClientDataSetRescisao::nClientDataSetAfterRefresh();
  if (DmMaster()) AplicarModoDetalhe();
}

// ---------------------------------------------------------------- automatic values

void TnRuvDMDependente::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  if (!campo) MarcarRegistro();
}

void TnRuvDMDependente::nClientDataSetNewRecord() {
  TnDMClientDataSetRescisao::nClientDataSetNewRecord();
  const TnClientDataSet& ds = nClientDataSet();
  codigoProposto_ = ds.FieldByName("CODIGOFUNCCONTR").EhNulo() ? ds.FieldByName("CODIGODEPEND").Valor() : TnValor();
}

void TnRuvDMDependente::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  MarcarRegistro();
}

// The row's eSocial alteration kind, who changed it and when; typed here.
void TnRuvDMDependente::MarcarRegistro() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  // A row not saved yet is still an inclusion, however often it is edited.
  if (ds.State() == TnDataSetState::dsInsert || ds.UpdateStatus() != TnUpdateStatus::usInserted)
    TneSocialUtil::GravarTipoAlteracaoEsocialCadastral(Sufixo(), ds);
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitado);
}

void TnRuvDMDependente::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "PARENTESCO")) AplicarPadroesParentesco();
  if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR")) ProporCodigoDoContrato();
}

// A new kinship proposes its age limits, counted by month; the person may
// still change them.
void TnRuvDMDependente::AplicarPadroesParentesco() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const payroll::TnIdadesLimiteDependente idades = payroll::IdadesLimitePadrao(TextoDe(ds.FieldByName("PARENTESCO")));
  ds.FieldByName("IDADELIMSALFAM").DefinirValor(static_cast<std::int16_t>(idades.salarioFamilia));
  ds.FieldByName("IDADELIMIR").DefinirValor(static_cast<std::int16_t>(idades.impostoRenda));
  ds.FieldByName("FORMACONTROLEIR").DefinirValor(static_cast<std::int16_t>(payroll::kControleIRPorMes));
}

// A dependant is numbered within the contract: a code proposed before the
// contract was typed is proposed again for it.
void TnRuvDMDependente::ProporCodigoDoContrato() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert || codigoProposto_.EhNulo()) return;
  TnField& codigo = ds.FieldByName("CODIGODEPEND");
  if (!(codigo.Valor() == codigoProposto_)) return;
  codigoProposto_ = TnValor();
  codigo.Clear();
  ChecarConfigurarAutoValor(codigo);
}

// ---------------------------------------------------------------- checks

void TnRuvDMDependente::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  if (Importacao()) return;
  ChecarCPF();
  LimparCamposDeFilho();
  ChecarCodigos();
  ChecarNascimento();
  ChecarCadastro();
  ChecarUmaMae();
  ChecarEntregaCertidao();
  ChecarObito();
}

// A CPF is due by age (from the company's CPF age on) for a dependant who
// counts for income tax, for a child under the family allowance's age and
// for any dependant with an income-tax age limit; one given must be a CPF
// and not an establishment's. "000.000.000-00" is no CPF for the duty.
void TnRuvDMDependente::ChecarCPF() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& cpf = ds.FieldByName("CPFDEPEND");
  const TnData nascimento = DataOuZero(ds.FieldByName("DATANASC"));
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int limiteIR = InteiroOuZero(ds.FieldByName("IDADELIMIR"));
  const bool idadeConhecida = !nascimento.EhZero();
  const int idade = idadeConhecida ? payroll::CalcularIdadeAnos(nascimento) : 0;
  const int idadeCPF = TneSocialUtil::IdadeObrigatoriaCPFDependente(empresa);
  const bool idadeExigeCPF = idadeConhecida && idade >= idadeCPF;
  if (!CPFInformado(cpf.Valor()) && idadeExigeCPF) {
    if (payroll::ValidarDependenteIR(nascimento, TnData::Hoje(), limiteIR,
                                   InteiroOuZero(ds.FieldByName("FORMACONTROLEIR"))))
      throw EnField("CPFDEPEND", kMsgCPFDependenteIR);
    if (EstadoCampo("IDADELIMSALFAM").enabled && idade < InteiroOuZero(ds.FieldByName("IDADELIMSALFAM")))
      throw EnField("CPFDEPEND", kMsgCPFDependenteSalarioFamilia);
  }
  if (!cpf.EhNulo()) {
    const std::string texto = cpf.ComoString();
    if (texto != kCPFNaoInformado && !ValidarInscrFederal(tifCPF, texto)) throw EnField("CPFDEPEND", kMsgCPFInvalido);
    // Establishments keep their inscription masked or as digits.
    if (PegarTemRegistro("ESTAB", "CODIGOEMPRESA", "CODIGOEMPRESA = :E AND INSCRFEDERAL IN (:CPF, :DIGITOS)",
                         {{"E", empresa}, {"CPF", texto}, {"DIGITOS", SomenteDigitos(texto)}}))
      throw EnField("CPFDEPEND", kMsgCPFDoEstabelecimento);
  }
  if (cpf.EhNulo() && idadeExigeCPF && limiteIR > 0)
    throw EnField("CPFDEPEND", MensagemCPFObrigatorioPelaIdade(idade, idadeCPF));
}

// What only a child has.
void TnRuvDMDependente::LimparCamposDeFilho() {
  TnClientDataSet& ds = nClientDataSet();
  const std::string parentesco = TextoDe(ds.FieldByName("PARENTESCO"));
  if (parentesco.empty() || payroll::EhParentescoFilho(parentesco)) return;
  for (const char* campo :
       {"IDADELIMSALFAM", "FOLHALIVROREG", "CARTORIO", "DATAVACIN", "CONTROLEVACIN", "LIVROREG", "NUMEROREG"})
    if (!ds.FieldByName(campo).EhNulo()) ds.FieldByName(campo).Clear();
}

void TnRuvDMDependente::ChecarCodigos() const { ChecarCodigosDependente(nClientDataSet()); }

void ChecarCodigosDependente(const TnClientDataSet& ds) {
  if (InteiroOuZero(ds.FieldByName("CODIGODEPEND")) < 1) throw std::runtime_error(kMsgDependenteInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) < 1) throw std::runtime_error(kMsgEmpresaInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) < 1) throw std::runtime_error(kMsgContratoInvalido);
}

void TnRuvDMDependente::ChecarNascimento() const {
  const TnData nascimento = DataOuZero(nClientDataSet().FieldByName("DATANASC"));
  if (nascimento.EhZero()) throw EnField("DATANASC", kMsgNascimentoVazio);
  ChecarFaixaNascimento(nascimento);
}

void ChecarFaixaNascimento(TnData nascimento) {
  if (nascimento < TnData::DeAnoMesDia(1890, 1, 1)) throw EnField("DATANASC", kMsgNascimentoAntigo);
  if (TnData::Hoje() < nascimento) throw EnField("DATANASC", kMsgNascimentoFuturo);
}

// The description only for the kinships eSocial asks it of; then the
// registration's own fields.
void TnRuvDMDependente::ChecarCadastro() {
  TnClientDataSet& ds = nClientDataSet();
  const std::string parentesco = TextoDe(ds.FieldByName("PARENTESCO"));
  TnField& descricao = ds.FieldByName("DESCRDEP");
  if (!descricao.EhNulo() && !payroll::InRange(parentesco, "06", "10") && parentesco != "12" && parentesco != "14" &&
      parentesco != "17")
    descricao.Clear();
  const int estadoCivil = InteiroOuZero(ds.FieldByName("ESTADOCIVIL"));
  if (estadoCivil < 0 || estadoCivil > 9) throw EnField("ESTADOCIVIL", kMsgEstadoCivilInvalido);
  if (!payroll::InRange(TextoDe(ds.FieldByName("GRAUINSTR")), "00", "13"))
    throw EnField("GRAUINSTR", kMsgGrauInstrucaoInvalido);
  if (TextoDe(ds.FieldByName("NOMEDEPEND")).empty()) throw EnField("NOMEDEPEND", kMsgNomeDependenteNulo);
  const int numero = NumeroParentesco(parentesco);
  if (numero < 1 || numero > kParentescoMaximo) throw EnField("PARENTESCO", kMsgParentescoInvalido);
  const int sexo = InteiroOuZero(ds.FieldByName("SEXO"));
  if (sexo < 1 || sexo > 2) throw EnField("SEXO", kMsgSexoInvalido);
}

// One mother per contract: another female dependant of kinship 03 refuses
// this one; the mother herself can still be edited.
void TnRuvDMDependente::ChecarUmaMae() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("SEXO")) != kSexoFeminino ||
      NumeroParentesco(TextoDe(ds.FieldByName("PARENTESCO"))) != kParentescoPaiMae)
    return;
  if (PegarTemRegistro("DEPENDENTE", "CODIGODEPEND",
                       "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND PARENTESCO = :P AND SEXO = :S AND "
                       "CODIGODEPEND <> :D",
                       {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()},
                        {"C", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                        {"P", std::string("03")},
                        {"S", kSexoFeminino},
                        {"D", ds.FieldByName("CODIGODEPEND").Valor()}}))
    throw std::runtime_error(kMsgSegundaMae);
}

// The competence from which the calculation counts a child, or a dependant
// with an income-tax age limit: given, and not before the month of the
// admission nor the month of birth.
void TnRuvDMDependente::ChecarEntregaCertidao() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!payroll::EhParentescoFilho(TextoDe(ds.FieldByName("PARENTESCO"))) &&
      InteiroOuZero(ds.FieldByName("IDADELIMIR")) < 1)
    return;
  const TnField& entrega = ds.FieldByName("ENTREGACERT");
  if (entrega.EhNulo()) throw EnField("ENTREGACERT", kMsgCertidaoNula);
  const TnData certidao = entrega.ComoData();
  const TnData admissao = payroll::PegarDataAdmFunc(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                                  InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")));
  if (!admissao.EhZero() && certidao < admissao.InicioDoMes()) throw EnField("ENTREGACERT", kMsgCertidaoAntesAdmissao);
  if (certidao < DataOuZero(ds.FieldByName("DATANASC")).InicioDoMes())
    throw EnField("ENTREGACERT", kMsgCertidaoAntesNascimento);
}

// A death date while a health plan of the dependant runs past it, or an
// alimony of the same contract to the dependant's CPF ends after it. The
// alimonies are compared only by a CPF given: the placeholder would match
// every beneficiary without one.
void TnRuvDMDependente::ChecarObito() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& baixa = ds.FieldByName("DATABAIXA");
  if (baixa.EhNulo()) return;
  const TnValor cpf = ds.FieldByName("CPFDEPEND").Valor();
  std::string condicao =
      "FPSD.CODIGOEMPRESA = :E AND FPSD.CODIGOFUNCCONTR = :C AND FPSD.CODIGODEPEND = :D AND "
      "(FPS.DATAFINAL IS NULL OR FPS.DATAFINAL > :OBITO)";
  TnParametros p{{"E", ds.FieldByName("CODIGOEMPRESA").Valor()},
                 {"C", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                 {"D", ds.FieldByName("CODIGODEPEND").Valor()},
                 {"OBITO", baixa.ComoData()}};
  if (CPFInformado(cpf)) {
    condicao +=
        " UNION SELECT 1 FROM PENSAOJUD PJ WHERE PJ.CODIGOEMPRESA = :E AND PJ.CODIGOFUNCCONTR = :C AND "
        "PJ.CPFBENEF = :CPF AND PJ.DATAFINAL > :OBITO";
    p.Adicionar("CPF", cpf);
  }
  const TnValor ativo = PegarValorCampo(
      "FUNCPLANOSAUDEDEPEND FPSD JOIN FUNCPLANOSAUDE FPS ON FPS.CODIGOEMPRESA = FPSD.CODIGOEMPRESA AND "
      "FPS.CODIGOFUNCCONTR = FPSD.CODIGOFUNCCONTR AND FPS.CODIGOOUTEMP = FPSD.CODIGOOUTEMP AND "
      "FPS.DATAINICIAL = FPSD.DATAINICIAL",
      "1", condicao, p);
  if (!ativo.EhNulo()) throw EnField("DATABAIXA", kMsgObitoComCadastrosAtivos);
}

}  // namespace corvane

namespace nRuvDMDependente_U {
namespace {

std::string ConfigExtra(fw::TnDM& dm, std::string_view) {
  return dynamic_cast<corvane::TnRuvDMDependente&>(dm).PegarJsonConfigExtra();
}

void AoIniciar() {
  payroll::RegistrarFuncoesHistoricoFolha();
  bookkeeping::RegistrarFuncoesLeiauteESocial();
  payroll::RegistrarFuncoesDependente();
  for (const char* classe : {corvane::kClasse, corvane::kClasseDet})
    fw::RegistrarMetodoCloud(classe, "PegarJsonConfigExtra", fw::TnEfeitoMetodo::Le, ConfigExtra);
}

void AoFinalizar() {
  for (const char* classe : {corvane::kClasse, corvane::kClasseDet})
    fw::DesregistrarMetodoCloud(classe, "PegarJsonConfigExtra");
  payroll::DesregistrarFuncoesDependente();
}

const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{payroll::kSQLCfgEmpresaRuv01, payroll::kTextoCfgEmpresaRuv01}},
     .aoIniciar = AoIniciar,
     .aoFinalizar = AoFinalizar},
    fw::Classe<corvane::TnRuvDMDependente>(corvane::kFatosDependente),
    fw::Classe<corvane::TnRuvDMDependenteDet>(corvane::kFatosDependenteDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDependente_U
