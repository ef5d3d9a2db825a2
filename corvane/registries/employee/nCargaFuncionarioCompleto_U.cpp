// Loading a contract or a person into the complete registration, and
// copying a partner or an employee into a new one.
#include "nCargaFuncionarioCompleto_U.h"

#include "nRuvDMFuncionarioINS_U.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "nCopiaSocioFuncionario_U.h"
#include "nRuvFuncionarioInsSQLContrato_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorJSON_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nDependenteControle_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// The contract, its person and the latest row of each history, as the view
// FUNCIONARIO joins them (a missing history reads as nulls).
constexpr const char* kTextoCarregarFuncionarioINS =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOFUNCPESSOA, F.CODIGOTIPOCONTR, F.DATAADM, F.OPTANTEFGTS, "
    "F.DATAOPCAOFGTS, F.CONTAFGTS, F.CODIGOSIT, F.DATAAPOSENT, F.TIPOVINCULO, F.SIGLAESTADOMINREG, F.CODIGOCATEG, "
    "F.CATEGORIA, F.CATEGESOCIAL, F.RECEBE13SAL, F.RECEBEADTO, F.PERCADTO, F.PERPGTO, F.MODOPGTO, F.TIPOCONTA, "
    "F.CODIGOBANCO, F.NUMEROAGENCIA, F.NUMEROCONTA, F.DIGITOCONTA, F.NUMEROCARTAOVT, F.PREVTERMAFASTVT, "
    "F.EMITECARTAO, F.CHAPEIRA, F.NUMEROINSCRINSS, F.TIPOINSCRSEFIP, F.CODIGOIMPOSTO, F.VARIACAOIMPOSTO, "
    "F.EMITIRCARNE, F.INSSFOLHA, F.PARTICPAT, F.POSSUIALVARA, F.FORMACALCULO, F.DIACONTREXP, F.DIAPRORROGCONTREXP, "
    "F.DATATRANSFEMP, F.CODIGOIMPOSTO13, F.VARIACAOIMPOSTO13, F.CODIGOUSUARIO, F.ORIGEMDADO, F.DOCUMENTOSCOMPLETOS, "
    "F.CODIGOPROCESSOJUDADM, F.INDICATPRIMEMP, F.REGIMETRAB, F.REGIMEPREV, F.MOTIVOCONTRAT, F.CODIGOEMPRESASUBST, "
    "F.CODIGOFUNCCONTRSUBST, F.RECEBSEGURODESEMPREGO, F.ESOCIALSITUACAO, F.JUSTCONTR, F.TPINCLCONTR, "
    "F.MATRICULAESOCIAL, F.UTILIZATRESSA, "
    // the person
    "F.NOMEFUNCGRAVA, F.NOMESOCIAL, F.APELIDOFUNC, F.FOTOFUNC, F.CODIGOTIPOLOGRAD, F.ENDERFUNC, F.NUMEROENDER, "
    "F.COMPLENDER, F.BAIRROFUNC, F.SIGLAESTADO, F.CODIGOMUNIC, F.CEPFUNC, F.DDDFONE, F.NUMEROFONE, F.RAMALFONE, "
    "F.ENDERELETR, F.DATANASC, F.SIGLAESTADONASC, F.CODIGOMUNICNASC, F.SEXO, F.RACACOR, F.DEFFISICA, F.ESTADOCIVIL, "
    "F.GRAUINSTR, F.NACIONALIDADE, F.DATACHEGADA, F.TIPOVISTO, F.CARTRNE, F.VALIDRNE, F.PISFUNC, F.DATACADPIS, "
    "F.CPFFUNC, F.NUMERORG, F.CODIGOORGAOEMISSORRG, F.SIGLAESTADORG, F.EMISSRG, F.TITELEIT, F.ZONATITELEIT, "
    "F.SECAOTITELEIT, F.CNHFUNC, F.CATEGCNH, F.VALIDCNH, F.UFCNH, F.PRIMHABCNH, F.CARTRESERV, F.CATEGCARTRESERV, "
    "F.CODIGOCONSELHO, F.NUMEROREGIST, F.DATAREGIST, F.CERTCIVILTIPO, F.CERTCIVILEMISSAO, F.CERTCIVILTERMO, "
    "F.CERTCIVILLIVRO, F.CERTCIVILFOLHA, F.CERTCIVILCARTORIO, F.CERTCIVILSIGLAESTADO, F.CERTCIVILMUNIC, "
    "F.PASSAPNUMERO, F.CODIGOORGAOEMISSORPASPORT, F.PASSAPEMISSAO, F.PASSAPVALIDADE, F.PASSAPPAISEMISSAO, "
    "F.PASSAPSIGLAESTADO, F.PORTNATNUMERO, F.PORTNATDATA, F.RICNUMERO, F.CODIGOORGAOEMISSORRIC, F.RICSIGLAESTADO, "
    "F.RICMUNIC, F.RICDATAEXPED, F.BRPDHPPP, F.NUMEROCNS, F.PAISORIGEM, F.CASADOBR, F.DEFVISUAL, F.DEFAUDITIVA, "
    "F.DEFMENTAL, F.DEFINTELECTUAL, F.DEFREABILITADO, F.DEFOBS, F.CODIGOPOSTAL, F.DATANATURAL, F.DDDCELULAR, "
    "F.NUMEROCELULAR, F.EXPEDICAOCNH, F.EXPEDICAORNE, F.CODIGOORGAOEMISSORCNH, F.CODIGOORGAOEMISSORRNE, "
    "F.VALIDADEREGIST, F.COMPLRG, F.FILHOSBR, F.DEFCOTA, "
    // the latest histories
    "F.CODIGOCARGO, F.CODIGOFUNCAO, F.CODIGOMOTIVO, F.CODIGOATIVFEDERAL, F.CODIGOESTAB, F.CLASSIFORGAN, "
    "F.TIPOADMRAIS, F.TIPOADMCAGED, F.FICHAREG, F.INDICATADM, F.TIPOADM, F.CODIGOESCALA, F.REGIMEJOR, "
    "F.TIPOJORNADA, F.DESCRTIPOJORNADA, F.TEMPOPARCIAL, F.CODIGOESTRUTSAL, F.CODIGOTABSAL, F.TIPOSALARIO, F.VALORSAL, F.COMPLSAL, "
    "F.ANTECSAL, F.SALCARNE, F.DESCRSAL, F.CODIGOSIND, F.SINDICALIZADO, F.DESCMENSSIND, F.DESCCUSTCONFED, "
    "F.DESCTAXAASSIST, F.DESCONTAREVSAL, F.DESCCONTRIBSIND, F.MESCONTRIBSIND, F.DESCANOADMISSAO, "
    "F.MESTAXAASSISTENCIAL, F.CODIGOSEGURO, F.NUMEROAPOLICE, F.DATAVALIDADE, F.CODIGOSEGUROPROP, "
    "F.NUMEROAPOLICEPROP, F.DATAVALIDADEPROP, F.CODIGOESCVT, F.NUMEROCTPS, F.SERIECTPS, F.SIGLAESTADOCTPS, "
    "F.EXPEDCTPS, F.CODIGOESCALAREFEICAO, F.CODIGOLOCALCTB, F.LOCALCTBRATEIO, F.CODIGOQUALIF, F.AGENTENOCIVO, "
    "F.PERCINSALUB, F.PERCPERICUL, F.JAEXPOSTO "
    "FROM FUNCIONARIO F WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";

constexpr const char* kClasseConsultaFuncContrato = "TnRuvDCFuncContrato";
// The kind of contract type of a company's directors.
constexpr const char* kTipoContrDiretor = "04";

// "NOME=valor": the value as an integer, 0 when it is not one.
int InteiroDaParte(std::string_view parte) {
  const std::size_t igual = parte.find('=');
  const std::string_view valor = ApararEspacos(igual == std::string_view::npos ? std::string_view() : parte.substr(igual + 1));
  int numero = 0;
  const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), numero);
  return erro == std::errc() && fim == valor.data() + valor.size() ? numero : 0;
}

std::string TextoDeFuncionarioINSCarga(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoString(); }

// The company's first director type (kind "04") among those it may use, or
// nullopt when it has none.
std::optional<int> TipoContratoDiretor(int codigoEmpresa) {
  auto tipos = ExecutarSQL(
      "SELECT T.CODIGOTIPOCONTR FROM TIPOCONTRATO T WHERE T.TIPOCONTR = :TIPOCONTR ORDER BY T.CODIGOTIPOCONTR",
      {{"TIPOCONTR", kTipoContrDiretor}});
  tipos->SetFilter(TnTipoContratoEmpresa(codigoEmpresa).PegarFiltro(""));
  tipos->SetFiltered(true);
  tipos->First();
  if (tipos->Eof()) return std::nullopt;
  return tipos->FieldByName("CODIGOTIPOCONTR").ComoInteger();
}

}  // namespace

int TnCargaFuncionarioCompleto::EmpresaDoCadastro() const {
  return dm_.Estado().codigoEmpresa != 0 ? dm_.Estado().codigoEmpresa : PegarEmpresaAtiva();
}

// ---------------------------------------------------------------- loading a contract

bool TnCargaFuncionarioCompleto::CarregarRegistro(std::string_view chave) {
  const std::vector<std::string> partes = SepararLista(chave, ';');
  const int empresa = partes.size() > 0 ? InteiroDaParte(partes[0]) : 0;
  const int contrato = partes.size() > 1 ? InteiroDaParte(partes[1]) : 0;
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao() && ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {TnValor(empresa), TnValor(contrato)})) {
    ds.Edit();
    dm_.Estado().emEdicao = true;
  } else {
    dm_.Estado().emEdicao = CarregarFuncionarioCompleto(empresa, contrato);
  }
  dm_.Estado().emEdicaoExterno = dm_.Estado().emEdicao;
  return dm_.Estado().emEdicao;
}

bool TnCargaFuncionarioCompleto::CarregarFuncionarioCompleto(int codigoEmpresa, int codigoFuncContr) {
  const auto linha = ExecutarSQL(kSQLCarregarFuncionarioINS,
                                 {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOFUNCCONTR", codigoFuncContr}}, 1);
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao()) ds.Edit();
  if (linha->IsEmpty()) return false;
  // From here the row is that contract: what reacts to the copied values
  // must not take it for a new one (a code of its own, defaults).
  dm_.Estado().emEdicao = true;
  {
    // The contract's own values, not what their reactions would derive.
    const TnReacoesSuspensas copia(dm_);
    for (int i = 0; i < linha->FieldCount(); ++i) {
      const TnField& coluna = linha->Fields(i);
      DefinirValorProtegido(ds.FieldByName(coluna.Nome()), coluna.Valor());
    }
    // Last, so that no reaction to the copied values leaves another code.
    if (codigoFuncContr != 0) DefinirValorProtegido(ds.FieldByName("CODIGOFUNCCONTR"), codigoFuncContr);
    TnRuvDependenteControle().BuscarDadosDependentesPais(ds, codigoEmpresa, codigoFuncContr);
  }
  dm_.ConfigurarCampo(nullptr);
  // The trainings are asked for on admission: a contract saved again opens none.
  if (TnField& treinamentos = ds.FieldByName("CADASTRATREICAP"); treinamentos.EhNulo())
    treinamentos.DefinirValor(std::int16_t{0});
  return true;
}

// The company's contracts, picked by code and name.
void TnCargaFuncionarioCompleto::CarregarFuncContrato() {
  const int empresa = EmpresaDoCadastro();
  const std::optional<TnLinhaConsulta> contrato = EscolherDaConsulta(
      kClasseConsultaFuncContrato, kCaptionCarregarContrato,
      [](const TnClientDataSet& c) { return TextoDeFuncionarioINSCarga(c.FieldByName("CODIGOFUNCCONTR")) + " - " + TextoDeFuncionarioINSCarga(c.FieldByName("NOMEFUNC")); },
      [empresa](const TnClientDataSet& c) { return InteiroOuZero(c.FieldByName("CODIGOEMPRESA").Valor()) == empresa; });
  if (!contrato) return;
  dm_.Estado().emEdicao = CarregarFuncionarioCompleto(InteiroOuZero(ValorDaLinha(*contrato, "CODIGOEMPRESA")),
                                          InteiroOuZero(ValorDaLinha(*contrato, "CODIGOFUNCCONTR")));
}

// ---------------------------------------------------------------- loading a person

std::optional<std::string> TnCargaFuncionarioCompleto::CarregarPessoa(const TnValor& codigoFuncPessoa) {
  if (!(EhHttp() || EhHttpExe() || dm_.SemForm())) {
    PreencherPessoa(codigoFuncPessoa);
    return std::nullopt;
  }
  const auto pessoa = ExecutarSQL("SELECT P.* FROM FUNCPESSOA P WHERE P.CODIGOFUNCPESSOA = :CODIGOFUNCPESSOA",
                                  {{"CODIGOFUNCPESSOA", codigoFuncPessoa}}, 1);
  nlohmann::json documento = nlohmann::json::object();
  if (!pessoa->IsEmpty()) {
    for (int i = 0; i < pessoa->FieldCount(); ++i)
      documento[pessoa->Fields(i).Nome()] = ValorJSON(pessoa->Fields(i).Valor());
    documento["NOMEFUNCGRAVA"] = ValorJSON(pessoa->FieldByName("NOMEFUNC").Valor());
  }
  return documento.dump();
}

void TnCargaFuncionarioCompleto::PreencherPessoa(const TnValor& codigoFuncPessoa) {
  PreencherComPessoa(dm_.nClientDataSet(), codigoFuncPessoa);
}

TnField& TnCargaFuncionarioCompleto::GetDataInicial() {
  return dm_.nClientDataSet().FieldByName(dm_.Estado().emEdicao ? "DATAHORACADAST" : "DATAADM");
}

int TnCargaFuncionarioCompleto::PegarCodigoFuncPessoaContrato(const TnDelta* delta) {
  int empresa = 0, contrato = 0;
  if (delta) {
    const int pessoa = InteiroOuZero(PegarValorDelta(*delta, "CODIGOFUNCPESSOA"));
    if (pessoa > 0) return pessoa;
    empresa = InteiroOuZero(PegarValorDelta(*delta, "CODIGOEMPRESA"));
    contrato = InteiroOuZero(PegarValorDelta(*delta, "CODIGOFUNCCONTR"));
  } else {
    const TnClientDataSet& ds = dm_.nClientDataSet();
    empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA").Valor());
    contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR").Valor());
  }
  const auto atual = nRuvFuncionarioInsSQL::GetDadoContratoAtual(empresa, contrato);
  const auto linha = ExecutarSQL(atual.sql, atual.parametros, 1);
  return linha->IsEmpty() ? -1 : InteiroOuZero(linha->FieldByName("CODIGOFUNCPESSOA").Valor());
}

// ---------------------------------------------------------------- copying a partner or an employee

void TnCargaFuncionarioCompleto::CopiarSocioFuncionario() {
  if (dm_.Estado().emEdicao) return;
  corvane::CopiarSocioOuFuncionario(dm_, "NOMEFUNCGRAVA", [this] { CopiarDeSocio(); },
                                    [this] { CopiarDeFuncionario(); });
}

// A partner comes in as a director, under the company's own director type;
// a company without one keeps the type and link typed.
void TnCargaFuncionarioCompleto::CopiarDeSocio() {
  const std::optional<TnLinhaConsulta> socio = EscolherSocio();
  if (!socio) return;
  TnClientDataSet& ds = dm_.nClientDataSet();
  CopiarSocio(ds, *socio, "NOMEFUNCGRAVA");
  if (const std::optional<int> diretor = TipoContratoDiretor(EmpresaDoCadastro())) {
    ds.FieldByName("CODIGOTIPOCONTR").DefinirValor(*diretor);
    ds.FieldByName("TIPOVINCULO").DefinirValor(kTipoVinculoDiretor);
  }
}

// The employee's person, bound to the new contract, with what of the old
// contract carries over; the contract stays the active company's.
void TnCargaFuncionarioCompleto::CopiarDeFuncionario() {
  const std::optional<TnLinhaConsulta> funcionario = EscolherFuncionario();
  if (!funcionario) return;
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao()) ds.Edit();
  TnField& pessoa = ds.FieldByName("CODIGOFUNCPESSOA");
  const TnValor codigo = ValorDaLinha(*funcionario, "CODIGOFUNCPESSOA");
  pessoa.DefinirTexto(codigo.EhNulo() ? std::string() : codigo.ComoString());
  PreencherPessoa(pessoa.Valor());
  dm_.Estado().codigoFuncContrImport = InteiroOuZero(ValorDaLinha(*funcionario, "CODIGOFUNCCONTR"));
  dm_.Estado().codigoEmpresaImport = InteiroOuZero(ValorDaLinha(*funcionario, "CODIGOEMPRESA"));
  const int empresa = EmpresaDoCadastro();
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(empresa);
  const TnValor tipoConta = ValorDaLinha(*funcionario, "TIPOCONTA");
  if (InteiroOuZero(tipoConta) != 0) ds.FieldByName("TIPOCONTA").DefinirValor(tipoConta);
  ds.FieldByName("FORMACALCULO")
      .DefinirValor(EmpresaCalculaProfessores(empresa) ? ValorDaLinha(*funcionario, "FORMACALCULO") : TnValor(1));
  CarregarPaisDependentes(dm_.Estado().codigoEmpresaImport, dm_.Estado().codigoFuncContrImport);
}

// The parents as registered dependants of the copied contract (a parent not
// registered leaves what was typed), the register book as the mother's; the
// record sheet is the new contract's own.
void TnCargaFuncionarioCompleto::CarregarPaisDependentes(int codigoEmpresa, int codigoFuncContr) {
  const TnPaisDependentes pais = TnRuvDependenteControle::PegarPais(codigoEmpresa, codigoFuncContr);
  TnClientDataSet& ds = dm_.nClientDataSet();
  auto definir = [&ds](const char* campo, const TnValor& valor) {
    if (valor.EhNulo()) return;
    try {
      ds.FieldByName(campo).DefinirValor(valor);
    } catch (const EConvertError&) {
      // A book or sheet the dependant's text holds that is no number: the
      // register book keeps what it had.
    }
  };
  definir("PAI", pais.pai);
  definir("MAE", pais.mae);
  definir("LIVROREG", pais.livroRegMae);
  definir("FOLHALIVROREG", pais.folhaLivroRegMae);
  ds.FieldByName("FICHAREG").Clear();
}

// ---------------------------------------------------------------- the form's buttons

void TnCargaFuncionarioCompleto::CriarBotoesCarga() {
  CriarToolButton(dm_.ActionsDataSet(), kBotaoCarregarFuncContrato, kCaptionCarregarContrato,
                  {.onExecute = [this](TnAction&) { CarregarFuncContrato(); }});
}

void TnCargaFuncionarioCompleto::SairCodigoFuncPessoa(TnField& campo) {
  if (!dm_.Estado().emEdicao && !campo.EhNulo()) PreencherPessoa(campo.Valor());
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSCarga() {
  return {{kSQLCarregarFuncionarioINS, kTextoCarregarFuncionarioINS}};
}

}  // namespace corvane
