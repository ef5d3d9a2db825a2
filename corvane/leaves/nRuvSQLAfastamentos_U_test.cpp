#include "nRuvSQLAfastamentos_U.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvSQLAfastamentos_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::kEmpresaDemo;
namespace {

constexpr int kContrato = 1;  // a demo contract

struct TnLinhaAfast {
  const char* inicio;
  int seq = 1;
  int situacao = 10;
  const char* termino = nullptr;
  const char* previsao = nullptr;
  const char* enviar = "1";
  std::optional<int> horaTermino = {};
};

TnValor DataOuNulo(const char* br) { return br ? TnValor(Data(br)) : TnValor(); }

class RuvSQLAfastamentosTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"AFASTAMENTO"});
  }
  // Through the shared insert: every optional value null but the given ones.
  void Inserir(const TnLinhaAfast& l) {
    const TnValor nulo;
    ExecutarSQLDireto(TnRuvSQLAfastamentos::SQLGetAfastamentoIns(),
                      TnValores{TnValor(kEmpresaDemo), TnValor(kContrato), TnValor(Data(l.inicio)), TnValor(l.seq),
                                nulo, nulo, TnValor(l.situacao), nulo, DataOuNulo(l.termino),
                                l.horaTermino ? TnValor(*l.horaTermino) : nulo, DataOuNulo(l.previsao), TnValor("0"), nulo,
                                TnValor("0"), TnValor("0"), TnValor("0"), nulo, TnValor(2), nulo, nulo, nulo,
                                TnValor(l.enviar)});
  }
  std::string Sobrepostos(const char* inicio, TnData termino, int seq = 1) {
    auto ds = ExecutarSQL(TnRuvSQLAfastamentos::SQLGetAfastamento05(),
                          TnValores{TnValor(kEmpresaDemo), TnValor(kContrato), TnValor(Data(inicio)),
                                    DataTerminoSobreposicao(termino), TnValor(seq)});
    return std::to_string(ds->RecordCount());
  }
};

TEST_P(RuvSQLAfastamentosTeste, InsercaoCompartilhadaAceitaNulosEmCadaOpcional) {
  const TnValor nulo;
  // The termination leave as the terminations write it.
  ExecutarSQLDireto(TnRuvSQLAfastamentos::SQLGetAfastamentoIns(),
                    TnValores{TnValor(kEmpresaDemo), TnValor(kContrato), TnValor(Data("31/05/2025")), TnValor(10),
                              nulo, nulo, TnValor(7), nulo, nulo, nulo, nulo, TnValor("0"), nulo, TnValor("0"),
                              TnValor("0"), TnValor("0"), nulo, TnValor(1), TnValor(0), TnValor("1"), TnValor(99),
                              TnValor("0")});
  // And a leave with every optional value given.
  ExecutarSQLDireto(TnRuvSQLAfastamentos::SQLGetAfastamentoIns(),
                    TnValores{TnValor(kEmpresaDemo), TnValor(kContrato), TnValor(Data("02/05/2025")), TnValor(1),
                              TnValor(120), TnValor(480), TnValor(10), TnValor(3), TnValor(Data("04/05/2025")),
                              TnValor(1020), TnValor(Data("05/05/2025")), TnValor("1"), TnValor(4), TnValor("1"),
                              TnValor("0"), TnValor("1"), TnValor("Consulta"), TnValor(2), TnValor(1), TnValor("0"),
                              TnValor(1), TnValor("2")});
  EXPECT_EQ(Linhas("SELECT SEQ, CODIGOSIT, QTDEHORAFALTA, HORAAFAST, DIASLICMEDICA, DATATERMINO, HORATERMINO, "
                   "DATAPREVTERMINO, PERDEVALETRANSP, QTDEVALETRANSP, OBSERV, ORIGEMDADO, ORIGEMRETIFICACAO, "
                   "ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL, ENVIARDATATERMINOESOCIAL FROM AFASTAMENTO "
                   "ORDER BY DATAAFAST"),
            "1,10,120,480,3,04/05/2025,1020,05/05/2025,1,4,Consulta,2,1,0,1,2;"
            "10,7,,,,,,,0,,,1,0,1,99,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO WHERE DATAHORALCTO IS NULL"), "0;");
}

// The saved leave is 10/06 to its end (or open); the rows are the others.
TEST_P(RuvSQLAfastamentosTeste, SobreposicaoDeAfastamentos) {
  struct Caso {
    const char* nome;
    TnLinhaAfast existente;
    const char* termino;  // of the saved leave; nullptr: open
    const char* sobrepoe;
  };
  const Caso casos[] = {
      {"antes, terminado antes", {"01/06/2025", 1, 10, "05/06/2025"}, "20/06/2025", "0"},
      {"antes, terminando dentro", {"01/06/2025", 1, 10, "12/06/2025"}, "20/06/2025", "1"},
      {"antes, sem término", {"01/06/2025", 1, 10, nullptr}, "20/06/2025", "1"},
      {"depois do término", {"25/06/2025", 1, 10, "30/06/2025"}, "20/06/2025", "0"},
      {"depois, o salvo aberto", {"25/06/2025", 1, 10, "30/06/2025"}, nullptr, "1"},
      {"bem depois, o salvo aberto", {"01/12/2026", 1, 10, "30/12/2026"}, nullptr, "1"},
      {"previsão cobre", {"01/06/2025", 1, 10, nullptr, "15/06/2025", "2"}, "20/06/2025", "1"},
      {"previsão antes", {"01/06/2025", 1, 10, "15/06/2025", "05/06/2025", "2"}, "20/06/2025", "0"},
      {"término não aplicável", {"01/06/2025", 1, 10, "30/06/2025", nullptr, "0"}, "20/06/2025", "0"},
      {"mesmo início, outro SEQ", {"10/06/2025", 2, 10, "11/06/2025"}, "20/06/2025", "1"},
      {"o próprio (mesmo SEQ)", {"10/06/2025", 1, 10, "11/06/2025"}, "20/06/2025", "0"},
      {"parcial no dia", {"12/06/2025", 1, 10, "12/06/2025", nullptr, "1", 720}, "20/06/2025", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"AFASTAMENTO"});
    Inserir(c.existente);
    EXPECT_EQ(Sobrepostos("10/06/2025", c.termino ? Data(c.termino) : TnData()), c.sobrepoe);
  }
}

// A leave over the range, by the end it reports, or any when it reports none.
TEST_P(RuvSQLAfastamentosTeste, LeiturasDeFaixa) {
  Semear("SITUACAO", {{"CODIGOSIT", TnValor(22)}, {"DESCRSIT", TnValor("Faltas")}, {"TIPOSIT", TnValor("99")},
                      {"AFASTAMENTOESOCIAL", TnValor(0)}, {"PERDEFERIAS", TnValor(4)},
                      {"HORADIAUTIL", TnValor("0")}, {"TEMPOSERVICO", TnValor("1")},
                      {"AVOSUP15DIAS13", TnValor("0")}, {"HORASMENSAL", TnValor(2)}, {"HORASHORISTA", TnValor(2)},
                      {"TEMPORAIS", TnValor("1")}, {"DIMINUIREFEICAO", TnValor("0")},
                      {"DIMINUIVALETRANSP", TnValor("0")}, {"PAGAADTOSAL", TnValor("1")},
                      {"GERAESTABIL", TnValor("0")}, {"PRORROGACONTRATOEXP", TnValor("0")}});
  Inserir({"01/01/2025", 1, 3, "10/03/2025"});               // sickness (PERDEFERIAS 1), into the range
  Inserir({"15/03/2025", 1, 3, nullptr, "20/04/2025", "2"}); // by its forecast
  Inserir({"01/06/2025", 1, 3, "05/06/2025"});               // after
  Inserir({"01/12/2024", 1, 3, nullptr, nullptr, "0"});      // reports no end: always
  Inserir({"05/03/2025", 1, 10, "06/03/2025"});              // medical leave: another rule
  ExecutarSQLDireto("UPDATE AFASTAMENTO SET PERDEFERIAS = '1' WHERE DATAAFAST = :D", {TnValor(Data("05/03/2025"))});
  Inserir({"20/03/2025", 1, 22, "20/03/2025"});              // absence that does not lose (flag "0")
  Inserir({"21/03/2025", 1, 22, "21/03/2025"});
  ExecutarSQLDireto("UPDATE AFASTAMENTO SET PERDEFERIAS = '1' WHERE DATAAFAST = :D", {TnValor(Data("21/03/2025"))});
  const auto ler = [&](const std::string& sql, TnValores extra) {
    TnValores v{TnValor(kEmpresaDemo), TnValor(kContrato), TnValor(Data("31/03/2025")), TnValor(Data("01/03/2025")),
                TnValor(Data("31/03/2025")), TnValor(Data("01/03/2025"))};
    v.insert(v.end(), extra.begin(), extra.end());
    auto ds = ExecutarSQL(sql, v);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->FieldByName("DATAAFAST").ComoString() + ">" + ds->FieldByName("DATATERMINO").ComoString() + ";";
    return r;
  };
  EXPECT_EQ(ler(TnRuvSQLAfastamentos::SQLGetAfastamento10(), {TnValor(1)}),
            "01/12/2024>;01/01/2025>10/03/2025;15/03/2025>20/04/2025;");
  EXPECT_EQ(ler(TnRuvSQLAfastamentos::SQLGetAfastamento11(), {TnValor(1), TnValor(Data("01/01/2025"))}),
            "01/12/2024>;15/03/2025>20/04/2025;");
  EXPECT_EQ(ler(TnRuvSQLAfastamentos::SQLGetAfastamento12(), {}), "21/03/2025>21/03/2025;");
  EXPECT_EQ(ler(TnRuvSQLAfastamentos::SQLGetAfastamento13(), {TnValor(Data("21/03/2025"))}), "");
}

TEST(RuvSQLAfastamentosTexto, DataSemTerminoSoParaOAberto) {
  EXPECT_EQ(DataTerminoSobreposicao(TnData()).ComoData(), TnData::DeAnoMesDia(1900, 1, 1));
  EXPECT_EQ(DataTerminoSobreposicao(Data("20/06/2025")).ComoData(), Data("20/06/2025"));
}

TAVIREL_NOS_DOIS_MOTORES(RuvSQLAfastamentosTeste);

}  // namespace
}  // namespace nRuvSQLAfastamentos_U_test
}  // namespace corvane
