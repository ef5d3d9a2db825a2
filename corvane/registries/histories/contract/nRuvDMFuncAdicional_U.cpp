#include "nRuvDMFuncAdicional_U.h"

#include <algorithm>
#include <initializer_list>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasseFuncAdicional = "TnRuvDMFuncAdicional";

constexpr TnFatosClasse kFatosFuncAdicional{.categoria = menu::kHistoricos,
                                            .caption = "Adicionais",
                                            .ordem = 1,
                                            .tabela = "FUNCADICIONAL",
                                            .sql = "SELECT T.* FROM FUNCADICIONAL T ORDER BY T.CODIGOEMPRESA, "
                                                   "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFuncAdicional = ConsultaDe(
    kFatosFuncAdicional,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Adicionais",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.PERCINSALUB, T.PERCPERICUL, "
            "T.PERCINNATURA, T.PERCTRANSF, T.PERCESPEC FROM FUNCADICIONAL T JOIN FUNCCONTRATO C ON "
            "C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
            "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
     .criarMenu = false});

constexpr const char* kSemAgenteNocivo = "00";

bool Entre(double percentual, std::initializer_list<double> legais) {
  return std::any_of(legais.begin(), legais.end(), [percentual](double v) { return percentual == v; });
}

double PercentualDe(const TnField& f) { return f.EhNulo() ? 0.0 : f.ComoDouble(); }

}  // namespace

bool PercentualInsalubridadeDaCLT(double percentual) { return Entre(percentual, {0, 10, 20, 40}); }
bool PercentualPericulosidadeDaCLT(double percentual) { return Entre(percentual, {0, 30}); }
bool PercentualTransferenciaDaCLT(double percentual) { return Entre(percentual, {0, 25}); }

void TnRuvDMFuncAdicional::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCDSDataInicial::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoria();
}

// The event action is not this history's: it stays off; the status label is.
void TnRuvDMFuncAdicional::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  CriarLabelStatus();
  SetAcaoGerarTransacaoHabilitada(false);
  AplicarModoDetalhe(true);
}

void TnRuvDMFuncAdicional::ValidarDado() {
  TnRuvDMCDSDataInicial::ValidarDado();
  TnClientDataSet& ds = nClientDataSet();
  const std::string agente(ApararEspacos(ds.FieldByName("AGENTENOCIVO").ComoString()));
  if (agente != kSemAgenteNocivo && agente != "15" && agente != "20" && agente != "25")
    throw EnField("AGENTENOCIVO", kMsgAgenteNocivoInvalido);
  ChecarEmpresaEContrato();
  ChecarDataInicialAdmissao();
  if (agente != kSemAgenteNocivo) ds.FieldByName("JAEXPOSTO").DefinirValor(TnValor(std::string("1")));
  if (!Importacao()) ConfirmarPercentuaisDaCLT();
}

void TnRuvDMFuncAdicional::ConfirmarPercentuaisDaCLT() {
  const TnClientDataSet& ds = nClientDataSet();
  struct TnRegra {
    const char* campo;
    bool (*daCLT)(double);
    const char* pergunta;
  };
  const TnRegra regras[] = {{"PERCINSALUB", PercentualInsalubridadeDaCLT, kMsgInsalubridadeForaDaCLT},
                            {"PERCPERICUL", PercentualPericulosidadeDaCLT, kMsgPericulosidadeForaDaCLT},
                            {"PERCTRANSF", PercentualTransferenciaDaCLT, kMsgTransferenciaForaDaCLT}};
  for (const TnRegra& r : regras)
    if (!r.daCLT(PercentualDe(ds.FieldByName(r.campo)))) ConfirmarOuCancelar(r.pergunta, true);
}

void TnRuvDMFuncAdicional::nClientDataSetBeforeDelete() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforeDelete();
  ChecarExclusaoDataAdmissao();
}

namespace {

void AoIniciarFuncAdicional() {
  RegistrarFuncoesHistoricoFolha();
  PublicarMetodosHistorico(kClasseFuncAdicional, nullptr);
}

void AoFinalizarFuncAdicional() { RemoverMetodosHistorico(kClasseFuncAdicional); }

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncAdicional_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciarFuncAdicional, .aoFinalizar = corvane::AoFinalizarFuncAdicional},
                                   fw::Classe<corvane::TnRuvDMFuncAdicional>(corvane::kFatosFuncAdicional),
                                   fw::Classe<corvane::TnRuvDCFuncAdicional>(corvane::kFatosConsultaFuncAdicional));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncAdicional_U
