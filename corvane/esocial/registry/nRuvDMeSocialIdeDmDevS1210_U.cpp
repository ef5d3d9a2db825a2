#include "nRuvDMeSocialIdeDmDevS1210_U.h"

#include <optional>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nDataPgtoPeriodo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr const char* kSelecao = "CodigoEmpresa;CodigoPerCalculo";
constexpr const char* kAreaTrabalhoIdeDmDev = "TnRuvDPAreaTrabalhoeSocialWidget";
constexpr const char* kMsgJaPossuiS1210 =
    "O funcionário já possui evento S-1210 na competência do pagamento. Não será possível editar o IdeDmDev.";

constexpr TnFatosClasse kFatosIdeDmDev{
    .categoria = menu::kUtilitariosIdeDmDev,
    .caption = "Cadastro IdeDmDev",
    .ordem = 11,
    .tabela = "ESOCIALIDEDMDEVS1210",
    .sql = "SELECT T.* FROM ESOCIALIDEDMDEVS1210 T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPERCALCULO",
    .separador = true,
    .areaTrabalho = kAreaTrabalhoIdeDmDev,
    .verificaSelecao = kSelecao};
constexpr TnFatosClasse kFatosConsultaIdeDmDev = ConsultaDe(
    kFatosIdeDmDev,
    {.categoria = menu::kConsultaUtilitariosIdeDmDev,
     .caption = "Cadastro IdeDmDev",
     .ordem = 11,
     .criarMenu = false,
     .verificaSelecao = kSelecao});

// Whether a person drives the module: imports and other modules' runs save
// its rows without one, and skip the check.
bool ComUsuario() {
  const ITnInterlocutor* interlocutor = InterlocutorAtual();
  return interlocutor && interlocutor->PodePerguntar();
}

}  // namespace

std::string TnRuvDMeSocialIdeDmDevS1210::PegarVerificaSelecao() const { return kSelecao; }

void TnRuvDMeSocialIdeDmDevS1210::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  FCompetPgto = TnData();
}

void TnRuvDMeSocialIdeDmDevS1210::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  FeSocialS1210.reset();
}

void TnRuvDMeSocialIdeDmDevS1210::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (!ComUsuario()) return;
  ChecarPagamentoJaInformado();
}

// The worker's payment event of the competence of the period's payment
// closes the row. The writer is kept while the competence stays the same,
// except in the web server, where no writer outlives a request.
void TnRuvDMeSocialIdeDmDevS1210::ChecarPagamentoJaInformado() {
  auto& ds = nClientDataSet();
  const int empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
  const int periodo = ds.FieldByName("CODIGOPERCALCULO").ComoInteger();
  const int contrato = ds.FieldByName("CODIGOFUNCCONTR").ComoInteger();
  TnDMConexao& conexao = Contexto().Conexao();
  const std::optional<TnData> pagamento = payroll::PegarDataPgtoPeriodoCalculo(conexao, empresa, periodo);
  if (!pagamento) return;  // no such period: the period's own check refuses the row
  const TnData competPgto = pagamento->InicioDoMes();
  const std::string cpf = TneSocialUtil::PegarCPF(conexao, empresa, contrato);
  if (FeSocialS1210 && (EhHttpExe() || !(FCompetPgto == competPgto))) FeSocialS1210.reset();
  if (!FeSocialS1210) {
    FCompetPgto = competPgto;
    FeSocialS1210 = std::make_unique<TnRuveSocialGravarEventoS1210>(conexao, std::to_string(empresa), competPgto, 0, true);
  }
  const bool jaExiste = FeSocialS1210->JaExisteTransacao1210(empresa, cpf, 0);
  if (EhHttpExe()) FeSocialS1210.reset();
  if (jaExiste) throw std::runtime_error(kMsgJaPossuiS1210);
}

std::string TnRuvDCeSocialIdeDmDevS1210::PegarVerificaSelecao() const { return kSelecao; }

std::string TnRuvDCeSocialIdeDmDevS1210::ChavePrimaria() const {
  return "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPERCALCULO";
}

}  // namespace corvane

namespace nRuvDMeSocialIdeDmDevS1210_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMeSocialIdeDmDevS1210>(kFatosIdeDmDev),
                                   fw::Classe<TnRuvDCeSocialIdeDmDevS1210>(kFatosConsultaIdeDmDev));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialIdeDmDevS1210_U
