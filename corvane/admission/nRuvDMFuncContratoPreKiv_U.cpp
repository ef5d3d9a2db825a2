#include "nRuvDMFuncContratoPreKiv_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFuncContratoPre_U.h"
#include "platform/bookkeeping/nCodigoContratoAdmissao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nMatriculaESocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// No row is read: the statement gives the staged fields their declarations.
// CATEGORIA and CODIGOSIND travel too, since the preliminary record asks
// for them.
constexpr const char* kSQLFuncContratoPreKiv =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.MATRICULAESOCIAL, T.CPFFUNC, T.NOMEFUNC, T.DATANASC, T.DATAADM, "
    "T.CODIGOTIPOCONTR, T.CATEGESOCIAL, T.CATEGORIA, T.CODIGOSIND, T.DIACONTREXP, T.DIAPRORROGCONTREXP, "
    "T.CODIGOTIPOFATO, T.CODIGOCARGO, T.TIPOSALARIO, T.VALORSAL, T.INTEGRADOFUNCCONTRATO, T.DATACONTREXP1, "
    "T.DATACONTREXP2, T.CODIGOFUNCCONTRIX, T.GERARPRELIMINAR FROM FUNCCONTRATOPRE T WHERE 1 = 0 "
    "ORDER BY T.MATRICULAESOCIAL, T.CPFFUNC";
constexpr TnFatosClasse kFatosFuncContratoPreKiv{.categoria = menu::kFuncionariosCadastros,
                                                 .caption = "Cadastro Preliminar de Trabalhador - Kiv",
                                                 .ordem = 125,
                                                 .tabela = "FUNCCONTRATOPRE",
                                                 .sql = kSQLFuncContratoPreKiv,
                                                 .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;MATRICULAESOCIAL;CPFFUNC",
                                                 .verificaSelecao = "CodigoEmpresa"};

constexpr const char* kS10 = "EXTERNO(\"EHLEIAUTESIMPLIFICADOESOCIAL\", [CODIGOEMPRESA])";
constexpr const char* kS10SemS2190 =
    "AND([EXTERNO(\"EHLEIAUTESIMPLIFICADOESOCIAL\", [CODIGOEMPRESA]), NOT(EXTERNO(\"TEMS2190ENVIADO\", "
    "[CODIGOEMPRESA, CPFFUNC, MATRICULAESOCIAL, CODIGOFUNCCONTR]))])";

int Inteiro(const TnField& campo) { return campo.EhNulo() ? 0 : campo.ComoInteger(); }
std::string Texto(const TnField& campo) {
  return campo.EhNulo() ? std::string() : std::string(ApararEspacos(campo.ComoString()));
}
void Por(TnField& campo, const TnValor& valor) { campo.DefinirValor(valor.EhNulo() ? valor : valor.Converter(campo.Tipo())); }
}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMFuncContratoPreKiv::ConfigurarTabela() {
  TnRuvDMBaseCadastroKiv::ConfigurarTabela();
  InstalarRegras();
}

// The automatic values follow the company.
void TnRuvDMFuncContratoPreKiv::nClientDataSetChange(TnField& campo) {
  TnRuvDMBaseCadastroKiv::nClientDataSetChange(campo);
  if (campo.Nome() == "CODIGOEMPRESA" && nClientDataSet().EmEdicao()) ConfigurarAutoValor(nullptr);
}

// How the staged fields differ from the preliminary record's: what opens and
// is required follows the company's layout (S-1.0), the rest as listed.
void TnRuvDMFuncContratoPreKiv::InstalarRegras() {
  const auto expr = [this](const char* campo, TnSlotExpressao slot, const std::string& texto) {
    GetDefinicao(campo).SetExpressao(slot, texto);
  };
  GetDefinicao("CODIGOFUNCCONTR").SetDisplayLabel("Contrato do Empregado");
  GetDefinicao("MATRICULAESOCIAL").SetDisplayLabel("Matrícula eSocial");
  for (const char* campo : {"CODIGOFUNCCONTR", "MATRICULAESOCIAL"}) {
    expr(campo, TnSlotExpressao::Enabled, kS10SemS2190);
    GetDefinicao(campo).SetRequired(false);  // the automatic values fill them
  }
  for (const char* campo : {"CODIGOEMPRESA", "CPFFUNC", "NOMEFUNC", "DATANASC", "DATAADM", "CODIGOTIPOCONTR",
                            "CATEGESOCIAL", "CODIGOCARGO", "TIPOSALARIO", "VALORSAL"})
    GetDefinicao(campo).SetRequired(true);
  for (const char* campo : {"CODIGOTIPOCONTR", "DIACONTREXP", "DIAPRORROGCONTREXP", "CODIGOCARGO", "TIPOSALARIO",
                            "VALORSAL"}) {
    expr(campo, TnSlotExpressao::Enabled, kS10);
    expr(campo, TnSlotExpressao::Required, kS10);
  }
  // The category follows the contract type and is never typed.
  GetDefinicao("CATEGESOCIAL").SetEnabled(false);
  expr("CATEGESOCIAL", TnSlotExpressao::Enabled, "FALSE");
  expr("CATEGESOCIAL", TnSlotExpressao::Required, kS10);
  expr("CATEGESOCIAL", TnSlotExpressao::Valor, "EXTERNO(\"PEGARCATEGSOCIALTIPOCONTRATO\", [CODIGOTIPOCONTR])");
  GetDefinicao("TIPOSALARIO").SetValorPadrao("1");
  GetDefinicao("VALORSAL").SetValorPadrao("0");
  GetDefinicao("INTEGRADOFUNCCONTRATO").SetValorPadrao("0");
  GetDefinicao("INTEGRADOFUNCCONTRATO").SetEnabled(false);
  GetDefinicao("GERARPRELIMINAR").SetValorPadrao("1");
  GetDefinicao("GERARPRELIMINAR").SetHint("Gerar evento Preliminar S-2190");
  for (const char* campo : {"INTEGRADOFUNCCONTRATO", "DATACONTREXP1", "DATACONTREXP2", "CODIGOFUNCCONTRIX",
                            "GERARPRELIMINAR"})
    GetDefinicao(campo).SetVisible(false);
  for (const char* campo : {"DATACONTREXP1", "DATACONTREXP2"}) expr(campo, TnSlotExpressao::Enabled, kS10);
}

int TnRuvDMFuncContratoPreKiv::Empresa() const { return Inteiro(nClientDataSet().FieldByName("CODIGOEMPRESA")); }

bool TnRuvDMFuncContratoPreKiv::LeiauteS10() const {
  return bookkeeping::TneSocialUtil::EhLeiauteSimplicado01_00_00(Empresa());
}

void TnRuvDMFuncContratoPreKiv::ZerarContratoEMatricula() {
  TnClientDataSet& ds = nClientDataSet();
  Por(ds.FieldByName("CODIGOFUNCCONTR"), TnValor(0));
  ds.FieldByName("CODIGOFUNCCONTRIX").Clear();
  Por(ds.FieldByName("MATRICULAESOCIAL"), TnValor("0"));
}

void TnRuvDMFuncContratoPreKiv::DefinirContrato(int codigo) {
  TnClientDataSet& ds = nClientDataSet();
  Por(ds.FieldByName("CODIGOFUNCCONTR"), TnValor(codigo));
  Por(ds.FieldByName("CODIGOFUNCCONTRIX"), TnValor(codigo));
}

// The registration is the contract code, or the company's next free
// registration when a contract holds that one.
void TnRuvDMFuncContratoPreKiv::MatriculaDoContrato() {
  TnClientDataSet& ds = nClientDataSet();
  const int empresa = Empresa();
  const std::string doContrato = Texto(ds.FieldByName("CODIGOFUNCCONTR"));
  Por(ds.FieldByName("MATRICULAESOCIAL"),
      bookkeeping::TneSocialUtil::ExisteMatriculaeSocial(empresa, doContrato)
          ? TnValor(std::to_string(bookkeeping::TneSocialUtil::PegarProximaMatriculaeSocial(empresa)))
          : TnValor(doContrato));
}

// ---------------------------------------------------------------- automatic values

// On S-1.0 an empty contract (or 0) takes the company's next free code and
// an empty registration (or "0") the contract code (the next free
// registration when a contract holds that one); before S-1.0 both are 0.
// Nothing before the row names its company.
void TnRuvDMFuncContratoPreKiv::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMBaseCadastroKiv::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if ((!ds.EmEdicao() && ds.State() != TnDataSetState::dsSetKey) || Empresa() == 0) return;
  if (!LeiauteS10()) {
    ZerarContratoEMatricula();
    return;
  }
  if (Inteiro(ds.FieldByName("CODIGOFUNCCONTR")) == 0)
    DefinirContrato(bookkeeping::TneSocialUtil::PegarProximoCodigoFuncContr(Empresa()));
  const std::string matricula = Texto(ds.FieldByName("MATRICULAESOCIAL"));
  if (matricula.empty() || matricula == "0") MatriculaDoContrato();
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncContratoPreKiv::ValidarDado() {
  TnRuvDMBaseCadastroKiv::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  ChecarAdmissaoAposNascimento(ds);
  ChecarInicioESocial();
  if (LeiauteS10()) ChecarExperienciaCategoria102(ds);
}

// The row's own company's configuration, whatever company is active.
void TnRuvDMFuncContratoPreKiv::ChecarInicioESocial() {
  const TnField& admissao = nClientDataSet().FieldByName("DATAADM");
  const bool iniciou =
      !admissao.EhNulo() && PegarQtdRegistro("ESOCIALCFG", "*", "CODIGOEMPRESA = :E AND DATAINICIAL <= :D",
                                             {{"E", Empresa()}, {"D", admissao.ComoData()}}) > 0;
  if (!iniciou) throw EnField("DATAADM", kMsgAdmissaoAntesInicioESocial);
}

// ---------------------------------------------------------------- handing on

// A CPF already admitted on that date is not handed on again. On S-1.0 a
// contract code another contract or staged admission holds is replaced by
// the next free one; a typed registration no contract holds is kept, else
// the registration is the contract code, or the next free registration
// when that is held too.
bool TnRuvDMFuncContratoPreKiv::PrepararRepasse() {
  TnClientDataSet& ds = nClientDataSet();
  const int empresa = Empresa();
  const TnField& admissao = ds.FieldByName("DATAADM");
  if (!admissao.EhNulo() && bookkeeping::TneSocialUtil::ExisteContratoPreComMesmoCPFFUNCeDataADM(
                                empresa, Texto(ds.FieldByName("CPFFUNC")), admissao.ComoData()))
    return false;
  if (!LeiauteS10()) {
    ZerarContratoEMatricula();
    return true;
  }
  const TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
  if (Inteiro(contrato) == 0 || bookkeeping::TneSocialUtil::ExisteCodigoFuncContr(empresa, contrato.ComoInteger()))
    DefinirContrato(bookkeeping::TneSocialUtil::PegarProximoCodigoFuncContr(empresa));
  else
    DefinirContrato(contrato.ComoInteger());
  const std::string digitada = Texto(ds.FieldByName("MATRICULAESOCIAL"));
  if (digitada.empty() || bookkeeping::TneSocialUtil::ExisteMatriculaeSocial(empresa, digitada)) MatriculaDoContrato();
  return true;
}

}  // namespace corvane

namespace nRuvDMFuncContratoPreKiv_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncContratoPreKiv>(corvane::kFatosFuncContratoPreKiv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContratoPreKiv_U
