#include "nRuvRRTermoRescisao_U.h"

#include "corvane/calculation/nItensDocumento_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/report/nConjuntoRelatorio_U.h"
#include "platform/report/nLayoutRecibos_U.h"

namespace corvane {

using namespace fw;
using report::TnRegistroRelatorio;

namespace {

constexpr TnFatosClasse kFatosRRTermoRescisao{.categoria = menu::kRelatoriosRescisoes,
                                            .caption = "Termo de Rescisão (TRCT)", .ordem = 10};
const report::TnRegistroDocumento kDocumentoTermoRescisao({kRelatorioTermoRescisao, "Termo de Rescisão (TRCT)"});

std::string SQLRescisoesTermo(const std::string& contratos, bool doPeriodo) {
  return std::string(
             "SELECT R.CODIGOFUNCCONTR, R.COMPLEMENTAR, R.DATARESC, R.DATAAVPREVIO, R.DATAPGTORESC, R.REMMESANT, "
             "R.TIPOAFASTSEFIP, K.DESCRCAUSA, P.NOMEFUNC, P.PISFUNC, P.CPFFUNC, P.DATANASC, C.DATAADM, C.CATEGORIA, "
             "C.CODIGOTIPOCONTR, (SELECT MAX(D.NOMEDEPEND) FROM DEPENDENTE D WHERE D.CODIGOEMPRESA = C.CODIGOEMPRESA "
             "AND D.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND D.PARENTESCO = '03' AND D.SEXO = 2) AS MAE "
             "FROM RESCISAO R "
             "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = R.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
             "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
             "LEFT JOIN CAUSADEMISSAO K ON K.CODIGOCAUSA = R.CODIGOCAUSA WHERE R.CODIGOEMPRESA = :E") +
         FilterInterval("R.CODIGOFUNCCONTR", contratos) + (doPeriodo ? " AND R.DATARESC BETWEEN :DI AND :DF" : "") +
         " AND EXISTS (SELECT 1 FROM RESCISAOEVENTO X WHERE X.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
         "X.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND X.COMPLEMENTAR = R.COMPLEMENTAR) "
         "ORDER BY R.CODIGOFUNCCONTR, R.COMPLEMENTAR";
}

std::string SQLItensTermo() {
  return "SELECT RE.CODIGOEVENTO, EV.DESCREVENTO, EV.TIPOEVENTO, RE.REFEREVENTO, RE.VALOREVENTO FROM RESCISAOEVENTO "
         "RE JOIN EVENTO EV ON " +
         CondicaoVersaoEvento("EV", "RE") +
         " WHERE RE.CODIGOEMPRESA = :E AND RE.CODIGOFUNCCONTR = :C AND RE.COMPLEMENTAR = :S ORDER BY RE.CODIGOEVENTO";
}

}  // namespace

std::string TnRuvRRTermoRescisao::NomeArquivoDocumento() const { return "trct_" + std::to_string(Empresa()); }

void TnRuvRRTermoRescisao::EscreverPaginas(report::TnEscritorPaginas& escritor) {
  TnDMConexao& con = Contexto().Conexao();
  const int empresa = Empresa();
  const TnParametros p = ParametrosPeriodoDocumento(con, empresa, Periodo());
  const TnEmpregadorDocumento empregador = LerEmpregadorDocumento(con, empresa);
  auto rescisoes = con.Abrir(SQLRescisoesTermo(Contratos(), Periodo() > 0), p);
  escritor.Total(rescisoes->RecordCount());
  for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next()) {
    TnClientDataSet& r = *rescisoes;
    auto campo = [&](const char* nome) { return report::TextoCampoRelatorio(r.FieldByName(nome)); };
    TnRegistroRelatorio pagina = empregador.cabecalho;
    pagina.Com("PIS", campo("PISFUNC")).Com("NOMEFUNC", campo("NOMEFUNC")).Com("CPF", campo("CPFFUNC"))
        .Com("DATANASC", campo("DATANASC")).Com("MAE", campo("MAE"))
        .Com("TIPOCONTRATO", campo("CODIGOTIPOCONTR") == "1" ? "1. Contrato de Trabalho por Prazo Indeterminado"
                                                              : "2. Contrato de Trabalho por Prazo Determinado")
        .Com("CAUSA", campo("DESCRCAUSA")).Com("REMMESANT", campo("REMMESANT")).Com("DATAADM", campo("DATAADM"))
        .Com("DATAAVPREVIO", campo("DATAAVPREVIO")).Com("DATARESC", campo("DATARESC"))
        .Com("CODIGOAFAST", campo("TIPOAFASTSEFIP")).Com("CATEGORIA", campo("CATEGORIA"))
        .Com("DATAPGTO", campo("DATAPGTORESC"));
    const auto itens = report::LerConjunto(con, SQLItensTermo(),
                                           {{"E", empresa},
                                            {"C", r.FieldByName("CODIGOFUNCCONTR").Valor()},
                                            {"S", r.FieldByName("COMPLEMENTAR").Valor()},
                                            {"DF", r.FieldByName("DATARESC").Valor()}});
    PreencherItensRecibo(itens, pagina);
    escritor.Pagina(report::ModeloTermoRescisao(), pagina);
  }
}

}  // namespace corvane

namespace nRuvRRTermoRescisao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvRRTermoRescisao>(corvane::kFatosRRTermoRescisao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvRRTermoRescisao_U
