#include "nDemoGuiasRescisao_U.h"

#include "corvane/terminations/nDemoRescisao_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kEmpresa = payroll::kEmpresaDemonstracao;
constexpr int kContrato = kContratoRescisaoDemonstracao;
constexpr const char* kOrigem = "Demonstração da guia rescisória do FGTS";

}  // namespace

std::string GravarGuiaRescisaoDemonstracao(TnDMConexao& conexao) {
  std::string feito;
  return bookkeeping::EmTransacao(conexao, [&] {
    const auto opcao = conexao.Abrir(
        "SELECT 1 FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :E AND UTILIZAGUIARESCISORIAAUTO = '1'", {{"E", kEmpresa}},
        1);
    if (opcao->IsEmpty() &&
        conexao.Executar("UPDATE CFGEMPRESARUV SET UTILIZAGUIARESCISORIAAUTO = '1', DATAOPCAOUTILGUIARESCAUTO = :D,"
                         " TIPOENVIOVANTA = 1 WHERE CODIGOEMPRESA = :E",
                         {{"D", TnData::DeAnoMesDia(2025, 1, 1)}, {"E", kEmpresa}}) > 0)
      feito += "Empresa 1 optante pela guia rescisória automatizada do FGTS desde 01/01/2025.\n";
    const auto rescisao = conexao.Abrir(
        "SELECT DATARESC FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = 1",
        {{"E", kEmpresa}, {"C", kContrato}}, 1);
    if (rescisao->IsEmpty()) return feito;
    const TnData data = rescisao->FieldByName("DATARESC").ComoData();
    const auto s2299 = conexao.Abrir(
        "SELECT 1 FROM ESOCIALDADOSS2299 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA"
        " AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = :E"
        " AND D.CODIGOFUNCCONTR = :C AND D.COMPLEMENTAR = 1 AND T.STATUS IN (8, 15)",
        {{"E", kEmpresa}, {"C", kContrato}}, 1);
    if (s2299->IsEmpty()) {
      bookkeeping::TnESocialTransacao t(conexao, kEmpresa);
      t.evento = "S-2299";
      t.status = bookkeeping::kStatusProcessado;
      t.data = data;
      t.origemTransacao = kOrigem;
      t.AdicionarDado("CODIGOFUNCCONTR", kContrato);
      t.AdicionarDado("COMPLEMENTAR", 1);
      t.Gravar();
      feito += "S-2299 processado da rescisão do contrato 51.\n";
    }
    return feito;
  });
}

namespace {

// After the demo termination (95) and the demo period's calculation (100).
const TnRegistroPassoDemo kPasso({.nome = "Guia rescisória do FGTS de demonstração", .ordem = 140,
                                  .executar = GravarGuiaRescisaoDemonstracao});

}  // namespace

}  // namespace corvane
