#include "nRuvDMeSocialRelacEvento13ForaDez_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosRelacEvento13{
    .categoria = menu::kCalculoDecimoTerceiroForaDezembro,
    .caption = "Relacionamento Eventos",
    .ordem = 10,
    .tabela = "ESOCIALRELACEVENTO13FORADEZ",
    .sql = "SELECT T.* FROM ESOCIALRELACEVENTO13FORADEZ T ORDER BY T.CODIGOEVENTO13FORADEZ"};
constexpr TnFatosClasse kFatosConsultaRelacEvento13 =
    ConsultaDe(kFatosRelacEvento13, {.categoria = menu::kConsultaSaneamentoDecimoTerceiroForaDezembro,
                                     .caption = "Relacionamento Eventos",
                                     .ordem = 10,
                                     .direito = TnDireitoClasse::NaoControlado,
                                     .imageIndex = 115});

// Other origins pointing to the destination: the row being saved is not
// counted, so that it can be saved again unchanged.
constexpr const char* kSQLOutrasOrigensDoDestino =
    "SELECT COUNT(*) FROM ESOCIALRELACEVENTO13FORADEZ WHERE CODIGOEVENTO13DEZ = :DESTINO AND "
    "CODIGOEVENTO13FORADEZ <> :ORIGEM";
}  // namespace

void TnRuvDMeSocialRelacEvento13ForaDez::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarDestinoUnico();
}

void TnRuvDMeSocialRelacEvento13ForaDez::ChecarDestinoUnico() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& destino = ds.FieldByName("CODIGOEVENTO13DEZ");
  const TnField& origem = ds.FieldByName("CODIGOEVENTO13FORADEZ");
  if (destino.EhNulo() || origem.EhNulo()) return;
  auto outras = ExecutarSQL(Contexto().Conexao(), kSQLOutrasOrigensDoDestino,
                            TnParametros()
                                .Adicionar("DESTINO", TnValor(static_cast<std::int16_t>(destino.ComoInteger())))
                                .Adicionar("ORIGEM", TnValor(static_cast<std::int16_t>(origem.ComoInteger()))));
  if (!outras->IsEmpty() && outras->Fields(0).Valor().ComoInt64() > 0)
    throw EnField("CODIGOEVENTO13DEZ", kMsgEventoDestinoJaRelacionado);
}

}  // namespace corvane

namespace nRuvDMeSocialRelacEvento13ForaDez_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMeSocialRelacEvento13ForaDez>(kFatosRelacEvento13),
                                   fw::Classe<TnRuvDCeSocialRelacEvento13ForaDez>(kFatosConsultaRelacEvento13));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialRelacEvento13ForaDez_U
