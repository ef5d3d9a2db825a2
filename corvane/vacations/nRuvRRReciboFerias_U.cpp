#include "nRuvRRReciboFerias_U.h"

#include <optional>
#include <string>

#include "corvane/calculation/nItensDocumento_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nConjuntoRelatorio_U.h"
#include "platform/report/nLayoutRecibos_U.h"

namespace corvane {

using namespace fw;
using report::TnRegistroRelatorio;

namespace {

constexpr TnFatosClasse kFatosRRReciboFerias{.categoria = menu::kRelatoriosFerias,
                                           .caption = "Aviso e Recibo de Férias", .ordem = 10};
const report::TnRegistroDocumento kDocumentoReciboFerias({kRelatorioReciboFerias, "Aviso e Recibo de Férias"});

// The one receipt the panel names, when it names one: its start of vacation
// and, if given, its sequence.
struct TnReciboNomeado {
  std::optional<TnData> inicio;
  int seq = 0;
};

std::string SQLRecibosFerias(const std::string& contratos, bool doPeriodo, const TnReciboNomeado& recibo) {
  return std::string(
             "SELECT R.CODIGOFUNCCONTR, R.DATAINICIAL, R.DATAINICIALFERIAS, R.SEQRECIBOFERIAS, R.DATAFINALFERIAS, "
             "R.DIASFERIAS, R.DIASABONO, R.DATARETORNOFERIAS, R.DATAPGTO, R.DATAAVISO, A.DATAFINAL, P.NOMEFUNC, "
             "C.DATAADM FROM RECIBOFERIAS R "
             "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = R.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
             "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
             "LEFT JOIN PERIODOAQUIS A ON A.CODIGOEMPRESA = R.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
             "AND A.DATAINICIAL = R.DATAINICIAL WHERE R.CODIGOEMPRESA = :E") +
         FilterInterval("R.CODIGOFUNCCONTR", contratos) +
         (doPeriodo ? " AND R.DATAPGTO BETWEEN :DI AND :DF" : "") +
         (recibo.inicio ? " AND R.DATAINICIALFERIAS = :INICIOFER" : "") + (recibo.seq > 0 ? " AND R.SEQRECIBOFERIAS = :SEQREC" : "") +
         " AND EXISTS (SELECT 1 FROM FERIASEVENTO X WHERE X.CODIGOEMPRESA = R.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = "
         "R.CODIGOFUNCCONTR AND X.DATAINICIAL = R.DATAINICIAL AND X.DATAINICIALFERIAS = R.DATAINICIALFERIAS AND "
         "X.SEQRECIBOFERIAS = R.SEQRECIBOFERIAS) ORDER BY R.CODIGOFUNCCONTR, R.DATAINICIALFERIAS, R.SEQRECIBOFERIAS";
}

std::string SQLItensFerias() {
  return "SELECT FE.CODIGOEVENTO, EV.DESCREVENTO, EV.TIPOEVENTO, FE.REFEREVENTO, FE.VALOREVENTO FROM FERIASEVENTO "
         "FE JOIN EVENTO EV ON " +
         CondicaoVersaoEvento("EV", "FE") +
         " WHERE FE.CODIGOEMPRESA = :E AND FE.CODIGOFUNCCONTR = :C AND FE.DATAINICIAL = :DA AND "
         "FE.DATAINICIALFERIAS = :DIF AND FE.SEQRECIBOFERIAS = :S ORDER BY FE.CODIGOEVENTO";
}

TnReciboNomeado LerReciboNomeado(const std::string& inicio, const std::string& seq) {
  TnReciboNomeado r;
  if (!inicio.empty()) {
    r.inicio = TnData::Ler(inicio);
    if (!r.inicio) throw EnParam(reciboFerias::kInicioFerias, "Data inicial das férias inválida: " + inicio);
  }
  if (!seq.empty()) {
    r.seq = InteiroDeTextoOuZero(seq);
    if (r.seq <= 0) throw EnParam(reciboFerias::kSeqRecibo, "Sequência do recibo inválida: " + seq);
  }
  return r;
}

}  // namespace

void TnRuvRRReciboFerias::CriarParametros() {
  TnRelatorioDocumento::CriarParametros();
  report::TnpqPowerParam& p = Params();
  p.AddItem(reciboFerias::kInicioFerias, "Data Inicial das Férias", {TnTipoCampo::String, 10});
  p.AddItem(reciboFerias::kSeqRecibo, "Seq. Recibo Férias", {TnTipoCampo::String, 4});
}

std::string TnRuvRRReciboFerias::NomeArquivoDocumento() const {
  return "recibos_ferias_" + std::to_string(Empresa());
}

void TnRuvRRReciboFerias::EscreverPaginas(report::TnEscritorPaginas& escritor) {
  TnDMConexao& con = Contexto().Conexao();
  const int empresa = Empresa();
  const TnReciboNomeado recibo =
      LerReciboNomeado(std::string(ApararEspacos(GetControlValues(reciboFerias::kInicioFerias))),
                       std::string(ApararEspacos(GetControlValues(reciboFerias::kSeqRecibo))));
  TnParametros p = ParametrosPeriodoDocumento(con, empresa, Periodo());
  if (recibo.inicio) p.Adicionar("INICIOFER", *recibo.inicio);
  if (recibo.seq > 0) p.Adicionar("SEQREC", recibo.seq);
  const TnEmpregadorDocumento empregador = LerEmpregadorDocumento(con, empresa);
  auto recibos = con.Abrir(SQLRecibosFerias(Contratos(), Periodo() > 0, recibo), p);
  escritor.Total(recibos->RecordCount());
  for (recibos->First(); !recibos->Eof(); recibos->Next()) {
    TnClientDataSet& r = *recibos;
    TnRegistroRelatorio pagina = empregador.cabecalho;
    auto campo = [&](const char* nome) { return report::TextoCampoRelatorio(r.FieldByName(nome)); };
    pagina.Com("CODIGOFUNCCONTR", campo("CODIGOFUNCCONTR")).Com("NOMEFUNC", campo("NOMEFUNC"))
        .Com("DATAADM", campo("DATAADM")).Com("AQUISITIVOINICIO", campo("DATAINICIAL"))
        .Com("AQUISITIVOFIM", campo("DATAFINAL")).Com("GOZOINICIO", campo("DATAINICIALFERIAS"))
        .Com("GOZOFIM", campo("DATAFINALFERIAS")).Com("DIASFERIAS", campo("DIASFERIAS"))
        .Com("DIASABONO", campo("DIASABONO") == "0,00" ? std::string() : campo("DIASABONO"))
        .Com("RETORNO", campo("DATARETORNOFERIAS")).Com("DATAAVISO", campo("DATAAVISO"))
        .Com("DATAPGTO", campo("DATAPGTO"));
    const auto itens = report::LerConjunto(con, SQLItensFerias(),
                                           {{"E", empresa},
                                            {"C", r.FieldByName("CODIGOFUNCCONTR").Valor()},
                                            {"DA", r.FieldByName("DATAINICIAL").Valor()},
                                            {"DIF", r.FieldByName("DATAINICIALFERIAS").Valor()},
                                            {"S", r.FieldByName("SEQRECIBOFERIAS").Valor()},
                                            {"DF", r.FieldByName("DATAINICIALFERIAS").Valor()}});
    PreencherItensRecibo(itens, pagina);
    escritor.Pagina(report::ModeloReciboFerias(), pagina);
  }
}

}  // namespace corvane

namespace nRuvRRReciboFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvRRReciboFerias>(corvane::kFatosRRReciboFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvRRReciboFerias_U
