#include "nRuvConstSqlGPS_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRotinasGPS_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {
namespace nRuvConstSqlGPS_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace fw;
using namespace fw::teste;

// Company 8 with two establishments, the second closed, under cross
// compensation from 04/2025; its calculation periods of March 2025 and an
// agreement homologated in April.
class RuvConstSqlGPSTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    for (const char* t : {"PERIODOCALCULO", "CFGEMPRESARUV", "ESTAB", "EMPRESA"})
      ExecutarSQLDireto(Conexao(), std::string("DELETE FROM ") + t + " WHERE CODIGOEMPRESA = 8");
    ExecutarSQLDireto(Conexao(), "DELETE FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO = 881");
    Semear("EMPRESA", {{"CODIGOEMPRESA", 8}, {"NOMEEMPRESA", std::string("Oito S/A")}});
    Semear("ESTAB", {{"CODIGOEMPRESA", 8}, {"CODIGOESTAB", 1}, {"NOMEESTAB", std::string("Oito Matriz")},
                     {"APELIDOESTAB", std::string("OM")}, {"TIPOINSCR", 2}, {"CODIGOTABFERIADO", 3}});
    Semear("ESTAB", {{"CODIGOEMPRESA", 8}, {"CODIGOESTAB", 2}, {"NOMEESTAB", std::string("Oito Obra")},
                     {"APELIDOESTAB", std::string("OO")}, {"TIPOINSCR", 3},
                     {"DATAENCERATIV", Data("15/02/2025")}});
    Semear("CFGEMPRESARUV", {{"CODIGOEMPRESA", 8}, {"COMPENSACAOGPS", std::string("1")},
                             {"DATACOMPENSACAOCRUZADA", Data("01/04/2025")}});
    Semear("SINDDISSIDIO", {{"CODIGOSINDDISSIDIO", 881},         {"DESCRICAO", std::string("Dissídio 2025")},
                            {"CODIGOSINDICATO", 1},              {"TIPOINSTRUMENTO", 1},
                            {"DATAHOMOLOGACAO", Data("10/04/2025")}, {"DATAALTERACAO", Data("01/01/2025")},
                            {"DATABASECALC", Data("01/01/2025")}, {"OBSERVACAO", std::string("CCT")},
                            {"COMPETINI", Data("01/01/2025")},   {"COMPETFIM", Data("01/03/2025")},
                            {"PERCAJUSTESAL", Dec("5")}});
    Periodo(1, 1, "01/03/2025", 0, 2);
    Periodo(2, 21, "01/12/2025");
    Periodo(3, 9, "01/04/2025", 881);
    Periodo(4, 7, "01/04/2025", 881, 5);
  }
  void Periodo(int codigo, int tipo, const char* compet, int dissidio = 0, int seq = 0) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 8},
                                     {"CODIGOPERCALCULO", codigo},
                                     {"CODIGOTIPOCALC", tipo},
                                     {"COMPET", Data(compet)},
                                     {"DATAINICIALFOLHA", Data(compet)},
                                     {"DATAFINALFOLHA", Data(compet).FimDoMes()},
                                     {"DATAPGTO", Data(compet).FimDoMes()},
                                     {"DATAPGTODIRET", Data(compet).FimDoMes()},
                                     {"SEQ", seq}};
    if (dissidio) c["CODIGOSINDDISSIDIOEMP"] = dissidio;
    Semear("PERIODOCALCULO", c);
  }
  std::string Filtro() {
    return FilterInterval("E.CODIGOEMPRESA", "8", true, kInclusaoInteiro, Conexao().PegarTipoCon());
  }
  // The rows with their values bound, "a,b;c,d;" (texts trimmed).
  std::string Ler(const std::string& sql, const TnParametros& p) {
    std::string s;
    for (auto r = Conexao().Abrir(sql, p); !r->Eof(); r->Next()) {
      for (int i = 0; i < r->FieldCount(); ++i)
        s += (i ? "," : "") + std::string(ApararEspacos(r->Fields(i).ComoString()));
      s += ";";
    }
    return s;
  }
};

TEST_P(RuvConstSqlGPSTeste, AsConsultasDoCalculo) {
  const TnParametros abril{{"pDataInicial", Data("01/04/2025")}, {"pDataFinal", Data("30/04/2025")}};
  struct Caso {
    const char* nome;
    std::string sql;
    TnParametros parametros;
    std::string linhas;
  };
  const Caso casos[] = {
      {"filiais das empresas configuradas",
       ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaGps(), Filtro()),
       {},
       "8,1,Oito Matriz,OM,1,2,,Oito S/A;8,2,Oito Obra,OO,1,3,15/02/2025,Oito S/A;"},
      {"só as filiais escolhidas",
       ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaGps(),
                    Filtro() + FilterInterval("S.CODIGOESTAB", "2", true, kInclusaoInteiro, Conexao().PegarTipoCon())),
       {},
       "8,2,Oito Obra,OO,1,3,15/02/2025,Oito S/A;"},
      {"compensação cruzada pela matriz",
       ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaGpsCompCruzada(), Filtro()),
       {},
       "8,Oito Matriz,OM,01/04/2025;"},
      {"folha mensal da competência",
       TnRuvConstSqlGPS::GetSqlCalculoMensalNaCompetGPS(),
       {{"pDataInicial", Data("01/03/2025")}, {"pCodigoEmpresa", 8}},
       "2;"},
      {"tabela de feriados da filial",
       TnRuvConstSqlGPS::GetSqlCoditoTabFeriadoFilial(),
       {{"pCODIGOEMPRESA", 8}, {"PCODIGOESTAB", 1}},
       "3;"},
      {"dissídio homologado no período",
       ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaGpsComDissidio(),
                    Filtro() + FilterInterval("S.CODIGOESTAB", "1", true, kInclusaoInteiro, Conexao().PegarTipoCon())),
       abril,
       "8,1,Oito Matriz,OM,1,2,,Oito S/A,3,5,10/04/2025,01/01/2025,881,Dissídio 2025,2950,51,01/01/2025;"},
      {"dissídio fora do período",
       ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaGpsComDissidio(), Filtro()),
       {{"pDataInicial", Data("01/05/2025")}, {"pDataFinal", Data("31/05/2025")}},
       ""},
      {"sem 13º integral em novembro",
       ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaSemPeriodo13Integral(), Filtro()),
       {{"pDataInicial", Data("01/11/2025")}, {"pDataFinal", Data("30/11/2025")}},
       "8,Oito S/A;"},
      {"com 13º integral em dezembro",
       ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaSemPeriodo13Integral(), Filtro()),
       {{"pDataInicial", Data("01/12/2025")}, {"pDataFinal", Data("31/12/2025")}},
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Ler(c.sql, c.parametros), c.linhas);
  }
}

TEST_P(RuvConstSqlGPSTeste, DataDeHomologacaoDoDissidioDoPeriodo) {
  ExecutarSQLDireto(Conexao(), "DELETE FROM PERIODOCALCULOOUTINF WHERE CODIGOEMPRESA = 8");
  // The agreement's date; the period's own lawsuit data first; none at all.
  EXPECT_EQ(PegarDataHomologacaoDissidio(Conexao(), 8, 3).ParaTextoBR(), "10/04/2025");
  Semear("PERIODOCALCULOOUTINF", {{"CODIGOEMPRESA", 8}, {"CODIGOPERCALCULO", 3}, {"PERIODOINICIAL", Data("01/01/2025")},
                                  {"PERIODOFINAL", Data("31/03/2025")}, {"DATAHOMOLG", Data("22/04/2025")}});
  EXPECT_EQ(PegarDataHomologacaoDissidio(Conexao(), 8, 3).ParaTextoBR(), "22/04/2025");
  EXPECT_TRUE(PegarDataHomologacaoDissidio(Conexao(), 8, 1).EhZero());
  EXPECT_TRUE(PegarDataHomologacaoDissidio(Conexao(), 8, 99).EhZero());
}

TAVIREL_NOS_DOIS_MOTORES(RuvConstSqlGPSTeste);

}  // namespace
}  // namespace nRuvConstSqlGPS_U_test
}  // namespace corvane::teste
