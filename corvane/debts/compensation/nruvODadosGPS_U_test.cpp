// The five GPS configuration caches: what each reads and when it reads again.
#include "nruvODadosGPS_U.h"

#include <gtest/gtest.h>

#include "corvane/debts/compensation/nruvODadosCfgEmpresaRuv_U.h"
#include "corvane/debts/compensation/nruvODadosCfgEstabRuv_U.h"
#include "corvane/debts/compensation/nruvODadosOrganogramaGPS_U.h"
#include "corvane/debts/compensation/nruvODadosOutraEmpresa_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "platform/framework/modules/nUtilitarios_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nruvODadosGPS_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

// Each cache with the number of its trips to the database.
template <class C>
struct TnContado : C {
  int leituras = 0;
  void GetDados() override {
    ++leituras;
    C::GetDados();
  }
};

class DadosGPSTeste : public fw::teste::TnTesteModulo {
 protected:
  std::string_view UltimaUnidade() const override { return "nRuvDMINSSCompCruz_U"; }
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"GPS", "CFGEMPRESARUVOPCAO"});
  }
  void LinhaGPS(const char* data, const char* rat, int processoRat = 0, const char* ratProc = "0") {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1}, {"CODIGOTABGPS", 7}, {"DATAINICIAL", Data(data)},
                                     {"CODIGOIMPOSTO", 2100}, {"PERCPARTEEMP", Dec("20")},
                                     {"PERCPARTESAT", Dec(rat)}, {"PERCRATCOMPROC", Dec(ratProc)}};
    if (processoRat) c["CODIGOPROCESSOJUDADMRAT"] = processoRat;
    Semear("GPS", c);
  }
};

TEST_P(DadosGPSTeste, FilialLeUmaVezPorChave) {
  Semear("CFGESTABRUV", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 77}, {"CODIGOTABGPS", 7}});
  TnContado<TnDadosCfgEstabRuv> estab;
  estab.SetCodigoEmpresa(1);
  estab.SetCodigoEstab(77);
  EXPECT_EQ(estab.CodigoTabGPS(), 7);
  EXPECT_EQ(estab.CodigoTabGPS(), 7);
  EXPECT_EQ(estab.leituras, 1);
  estab.SetCodigoEstab(78);  // no row: 0
  EXPECT_EQ(estab.CodigoTabGPS(), 0);
  EXPECT_EQ(estab.leituras, 2);
}

TEST_P(DadosGPSTeste, OrganogramaReleQuandoAClassificacaoMuda) {
  Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 77}, {"CLASSIFORGAN", std::string("9.1")},
                         {"DESCRORGAN", std::string("Obra")}, {"CENTRAL", std::string("2")},
                         {"CLASSIFORGANCENTR", std::string("9")}, {"CODIGOTABGPS", 7}});
  Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 77}, {"CLASSIFORGAN", std::string("9' OR '1'='1")},
                         {"DESCRORGAN", std::string("Aspas")}});
  TnContado<TnDadosOrganograma> org;
  org.SetCodigoEmpresa(1);
  org.SetCodigoEstab(77);
  org.SetClassifOrgan("9.1");
  EXPECT_EQ(org.Central(), 2);
  EXPECT_EQ(org.ClassifOrganCentr(), "9");
  EXPECT_EQ(org.CodigoTabGPS(), 7);
  EXPECT_EQ(org.AtividadeSimplesCentr(), "0");
  EXPECT_EQ(org.leituras, 1);
  // A classification with quotes is a value like any other.
  org.SetClassifOrgan("9' OR '1'='1");
  EXPECT_EQ(org.Central(), 0);
  EXPECT_EQ(org.ClassifOrganCentr(), "");
  EXPECT_EQ(org.leituras, 2);
}

TEST_P(DadosGPSTeste, OutraEmpresaSoTemTabelaQuandoPossuiGPS) {
  Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", 9901}, {"NOMEOUTEMP", std::string("Obra Norte")}, {"PORTEEMP", 2}});
  Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", 9902}, {"NOMEOUTEMP", std::string("Cliente Sul")}});
  Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", 9903}, {"NOMEOUTEMP", std::string("Sem vínculo")}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 9901}, {"POSSUIGPS", std::string("1")},
                         {"CODIGOTABGPS", 7}, {"TIPOOBRA", 1}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 9902}, {"POSSUIGPS", std::string("0")},
                         {"CODIGOTABGPS", 7}});
  struct Caso {
    int outra;
    bool possuiGPS;
    int tabela;
    const char* nome;
  } casos[] = {{9901, true, 7, "Obra Norte"}, {9902, false, 0, "Cliente Sul"}, {9903, false, 0, ""}};
  TnContado<TnDadosOutraEmpresa> outra;
  outra.SetCodigoEmpresa(1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.outra);
    outra.SetCodigoOutEmp(c.outra);
    EXPECT_EQ(outra.PossuiGPS(), c.possuiGPS);
    EXPECT_EQ(outra.CodigoTabGPS(), c.tabela);
    EXPECT_EQ(outra.NomeOutEmp(), c.nome);
  }
  outra.SetCodigoOutEmp(9903);  // every setter reads, even with the same key
  EXPECT_EQ(outra.leituras, 5);
}

TEST_P(DadosGPSTeste, TabelaGPSEmVigorNaData) {
  LinhaGPS("01/01/2024", "1.0000");
  LinhaGPS("01/01/2025", "2.0000");
  LinhaGPS("01/01/2026", "3.0000");
  struct Caso {
    const char* data;
    bool vazio;
    const char* rat;
    const char* vigencia;
  } casos[] = {{"15/06/2025", false, "2", "01/01/2025"},
               {"01/01/2024", false, "1", "01/01/2024"},
               {"31/12/2023", true, "0", nullptr}};
  TnContado<TnDadosGPS> gps;
  gps.SetCodigoTabGPS(7);
  gps.SetCodigoEmpresa(1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    gps.SetDataInicial(Data(c.data));
    EXPECT_EQ(gps.CurDadosIsEmpty(), c.vazio);
    EXPECT_EQ(gps.PercParteSAT, Dec(c.rat));
    EXPECT_EQ(gps.CodigoImposto, c.vazio ? 0 : 2100);
    EXPECT_EQ(gps.Data, c.vigencia ? Data(c.vigencia) : TnData());
  }
  const int antes = gps.leituras;
  gps.SetDataInicial(Data("31/12/2023"));  // the same key: no read
  EXPECT_EQ(gps.leituras, antes);
}

TEST_P(DadosGPSTeste, ProcessoDeRATTrocaOPercentualEAvisaODono) {
  LinhaGPS("01/01/2025", "2.0000", 55, "1.5000");
  TnDadosGPS gps;
  int avisos = 0;
  gps.AlteraImposto = [&] {
    ++avisos;
    gps.CodigoImposto = 2208;
  };
  gps.SetCodigoTabGPS(7);
  gps.SetCodigoEmpresa(1);
  gps.SetDataInicial(Data("01/03/2025"));
  EXPECT_EQ(gps.PercParteSAT, Dec("1.5"));
  EXPECT_EQ(gps.CodigoImposto, 2208);
  EXPECT_EQ(avisos, 2);  // the company's load and the date's
}

TEST_P(DadosGPSTeste, EmpresaLeQuebraEPorteDaOpcaoEmVigor) {
  Semear("CFGEMPRESARUVOPCAO", {{"CODIGOEMPRESA", 1}, {"DATAOPCAO", Data("01/01/2025")}, {"PORTEEMP", 1},
                                {"QUEBRAGPS", 1}});
  Semear("CFGEMPRESARUVOPCAO", {{"CODIGOEMPRESA", 1}, {"DATAOPCAO", Data("01/04/2025")}, {"PORTEEMP", 2},
                                {"QUEBRAGPS", 2}});
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET DATACOMPENSACAOTERCEIROS = :D WHERE CODIGOEMPRESA = 1",
                    TnParametros{{"D", Data("01/02/2025")}});
  struct Caso {
    const char* data;
    int quebra, porte;
    const char* opcao;
  } casos[] = {{"15/02/2025", 1, 1, "01/01/2025"},
               {"15/03/2025", 2, 1, "01/01/2025"},  // the split of the month after
               {"15/12/2024", 1, 0, nullptr}};
  TnContado<TnDadosCfgEmpresaRuv> empresa;
  empresa.SetCodigoEmpresa(1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    empresa.SetData(Data(c.data));
    EXPECT_EQ(empresa.QuebraGPS(), c.quebra);
    EXPECT_EQ(empresa.PorteEmp(), c.porte);
    EXPECT_EQ(empresa.DataOpcao(), c.opcao ? Data(c.opcao) : TnData());
  }
  EXPECT_EQ(empresa.leituras, 3);
  EXPECT_TRUE(empresa.CompensarTerceiros(Data("01/02/2025")));
  EXPECT_FALSE(empresa.CompensarTerceiros(Data("31/01/2025")));
}

TEST_P(DadosGPSTeste, UmPorContextoNoRegistroDeUtilitarios) {
  auto estab = TnSingleton<TnDadosCfgEstabRuv>::GetInstance();
  EXPECT_EQ(estab, TnSingleton<TnDadosCfgEstabRuv>::GetInstance());
  const void* objetos[] = {estab.get(), TnSingleton<TnDadosGPS>::GetInstance().get(),
                           TnSingleton<TnDadosCfgEmpresaRuv>::GetInstance().get(),
                           TnSingleton<TnDadosOrganograma>::GetInstance().get(),
                           TnSingleton<TnDadosOutraEmpresa>::GetInstance().get()};
  for (const void* o : objetos) EXPECT_TRUE(UtilitarioRegistrado(o));
  estab.reset();
  LiberarDadosConfiguracaoGPS();  // the end of a run: none is kept
  for (const void* o : objetos) EXPECT_FALSE(UtilitarioRegistrado(o));
  EXPECT_FALSE(TnSingleton<TnDadosGPS>::TemInstancia());
}

TAVIREL_NOS_DOIS_MOTORES(DadosGPSTeste);

}  // namespace
}  // namespace nruvODadosGPS_U_test
}  // namespace corvane
