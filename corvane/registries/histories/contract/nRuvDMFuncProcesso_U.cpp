#include "nRuvDMFuncProcesso_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCDSDataInicial_U.h"
#include "platform/bookkeeping/nLeiauteOpcaoSistema_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosFuncProcesso{
    .categoria = menu::kHistoricoProcessosJudiciais,
    .caption = "Processos Judiciais",
    .ordem = 10,
    .web = false,
    .tabela = "FUNCPROCESSO",
    .sql = "SELECT T.* FROM FUNCPROCESSO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.ABRANGENCIADECISAO, "
           "T.CODIGOPROCESSOJUDADM"};
constexpr TnFatosClasse kFatosConsultaFuncProcesso = ConsultaDe(
    kFatosFuncProcesso,
    {.categoria = menu::kConsultaFuncionarios,
     .caption = "Processos Judiciais",
     .ordem = 0,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAFINAL, T.ABRANGENCIADECISAO, "
            "T.CODIGOPROCESSOJUDADM FROM FUNCPROCESSO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
            "T.ABRANGENCIADECISAO, T.CODIGOPROCESSOJUDADM",
     .criarMenu = false});

constexpr std::int64_t kAbrangenciaIRRF = 1;
constexpr std::int64_t kAbrangenciaContribuicoes = 2;

// The row's date must be the process's validity date when it has one.
void ChecarDataDaValidade(const TnClientDataSet& ds, const char* campo, const TnValor& validade,
                          const char* mensagem) {
  if (validade.EhNulo()) return;
  const TnField& data = ds.FieldByName(campo);
  if (data.EhNulo() || !(data.ComoData() == validade.ComoData())) throw EnField(campo, mensagem);
}

}  // namespace

void ChecarAbrangenciaDecisaoLeiaute(const TnField& abrangencia) {
  if (!EhLeiauteSimplicadoOpcaoSistema()) return;
  const std::int64_t valor = abrangencia.EhNulo() ? 0 : abrangencia.ComoInt64();
  if (valor != kAbrangenciaIRRF && valor != kAbrangenciaContribuicoes)
    throw std::runtime_error(kMsgAbrangenciaLeiauteSimplificado);
}

void TnRuvDMFuncProcesso::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  CarimbarAuditoriaHistorico(nClientDataSet());
}

// A changed binding is the person's too: typed, by whom and when.
void TnRuvDMFuncProcesso::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  CarimbarAuditoriaHistorico(nClientDataSet());
}

void TnRuvDMFuncProcesso::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarValidadeProcesso();
  ChecarAbrangenciaDecisaoLeiaute(nClientDataSet().FieldByName("ABRANGENCIADECISAO"));
}

// The process's validity, as its lookup gives it, fixes the binding's period.
void TnRuvDMFuncProcesso::ChecarValidadeProcesso() {
  const TnValores validade = EdFindValueDataSetLookup("CODIGOPROCESSOJUDADM", "DATAINICIALVAL;DATAFINALVAL");
  if (validade.size() < 2) return;
  const TnClientDataSet& ds = nClientDataSet();
  ChecarDataDaValidade(ds, "DATAINICIAL", validade[0], kMsgDataInicialValidadeProcesso);
  ChecarDataDaValidade(ds, "DATAFINAL", validade[1], kMsgDataFinalValidadeProcesso);
}

}  // namespace corvane

namespace nRuvDMFuncProcesso_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncProcesso>(corvane::kFatosFuncProcesso),
                                   fw::Classe<corvane::TnRuvDCFuncProcesso>(corvane::kFatosConsultaFuncProcesso));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcesso_U
