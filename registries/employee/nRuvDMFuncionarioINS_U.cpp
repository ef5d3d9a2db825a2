/*
 * Registers the complete employee registration as a framework module and supplies its life-cycle
 * and form hooks. Most hooks hand straight over to the base class; the table hook then lays out
 * the pages, and the hook after configuration attaches the loading buttons, both through methods
 * defined in other units of the same class. At the tail, one unit object ties the class and its
 * facts to the named statements gathered from the eight shares.
 */
#include "nRuvDMFuncionarioINS_U.h"

#include "frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

// The screen opens empty and holds at most the row being typed or loaded.
constexpr TnFatosClasse kFatosFuncionarioINS{
    .categoria = menu::kFuncionariosCadastros,
    .caption = kCaptionFuncionarioINS,
    .ordem = 20,
    .tabela = "FUNCIONARIO",
    .sql = "SELECT T.* FROM FUNCIONARIO T WHERE T.CODIGOEMPRESA = 0 AND T.CODIGOFUNCCONTR = 0 "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"};

}  // namespace

TnRuvDMFuncionarioINS::~TnRuvDMFuncionarioINS() = default;

void TnRuvDMFuncionarioINS::PrepararSQL(std::string& /*sql*/, TnParametros& /*parametros*/) {}

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncionarioINS::DataModuleCreate() { TnDMClientDataSet::DataModuleCreate(); }

// ---------------------------------------------------------------- form

void TnRuvDMFuncionarioINS::AntesConfigurar() { TnDMClientDataSet::AntesConfigurar(); }

void TnRuvDMFuncionarioINS::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  DistribuirPaginas();
}

void TnRuvDMFuncionarioINS::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  LigarBotoesCarga();
  CriarBotoesCarga();
}

void TnRuvDMFuncionarioINS::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
}

void TnRuvDMFuncionarioINS::ConfigurarAutoFormato(const TnField* /*campo*/) {}

// ---------------------------------------------------------------- automatic values

void TnRuvDMFuncionarioINS::ConfigurarAutoValor(TnField* campo) { TnDMClientDataSet::ConfigurarAutoValor(campo); }

// ---------------------------------------------------------------- web and modes

std::string TnRuvDMFuncionarioINS::PegarJsonConfigExtra() const { return "{}"; }

// Must not return, being declared noreturn, so both ways out have to leave by exception. The fw::
// prefix is needed because this member's own name hides the framework function that takes the
// message.
void TnRuvDMFuncionarioINS::CancelarOperacao() const {
  if (EhHttp() || EhHttpExe() || SemForm()) fw::CancelarOperacao(kMsgCanceladoPeloUsuarioINS);
  Abort();
}

// Decides by the module's name alone, so the integration has to open it under exactly that name.
bool TnRuvDMFuncionarioINS::AbertoPelaIntegracaoCadastros() const { return Nome() == kNomeIntegracaoCadastros; }

void TnRuvDMFuncionarioINS::DataModuleDestroy() { TnDMClientDataSet::DataModuleDestroy(); }

void TnRuvDMFuncionarioINS::Refresh() { TnDMClientDataSet::Refresh(); }

void TnRuvDMFuncionarioINS::AjustarCodigoContrato() {}

bool TnRuvDMFuncionarioINS::ContratoJaExiste() const { return false; }

void TnRuvDMFuncionarioINS::AtribuirProximoCodigoContrato() {}

void TnRuvDMFuncionarioINS::AtribuirPessoaContrato() {}

bool TnRuvDMFuncionarioINS::EhLeiauteSimplificadoEmpresa() const { return false; }

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSForm() { return {}; }

}  // namespace corvane

namespace nRuvDMFuncionarioINS_U {
namespace {
std::vector<fw::TnSQLDaUnidade> SQLsDaUnidade() {
  using namespace corvane;
  std::vector<fw::TnSQLDaUnidade> todos;
  // The braces hold plain function pointers, so a new share needs the same signature for the type
  // of parte to be deduced. Statements are appended in this order and duplicates are kept: shares
  // giving 2 and 3 statements add 5.
  for (auto parte : {SQLsFuncionarioINSForm, SQLsFuncionarioINSCarga, SQLsFuncionarioINSCampos, SQLsFuncionarioINSReacoes,
                     SQLsFuncionarioINSPaginas, SQLsFuncionarioINSValidacao, SQLsFuncionarioINSGravacao,
                     SQLsFuncionarioINSHistoricos})
    for (const fw::TnSQLDaUnidade& s : parte()) todos.push_back(s);
  return todos;
}
// Built during static initialization, which already calls the function of each share. Those
// functions must not rely on non-constant globals of other units, whose initialization order is
// not fixed.
const fw::TnUnidadeModulo kUnidade({.sqls = SQLsDaUnidade()},
                                   fw::Classe<corvane::TnRuvDMFuncionarioINS>(corvane::kFatosFuncionarioINS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncionarioINS_U
