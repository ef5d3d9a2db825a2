#include "nRuvDPGerarDebitoGPSEmpresa_U.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPGerarDebitoGPSEmpresa_U_test {

using namespace fw;
using namespace report;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

// 04/2025 by hand: three workers with company bases 3.000,00, 2.378,85 and
// 1.518,00 (6.896,85), INSS withheld 253,41, 191,33 and 113,85 by the 2025
// table, one child's family allowance (65,00) for the third; FPAS 515 with
// the other entities' 5,8 %, RAT 2 %, FAP 1,0000.
TEST(ValoresGPSEmpresa, AbrilDe2025AMao) {
  const TnValoresGPSEmpresa v = CalcularValoresGPSEmpresa(Dec("558.59"), Dec("6896.85"), Dec("65.00"), Dec("20"),
                                                          Dec("2"), Dec("1.0000"), Dec("5.8"));
  EXPECT_EQ(v.segurado.ParaTexto(), "558.59");
  EXPECT_EQ(v.empresa.ParaTexto(), "1379.37");
  EXPECT_EQ(v.rat.ParaTexto(), "137.94");
  EXPECT_EQ(v.terceiros.ParaTexto(), "400.02");
  EXPECT_EQ(v.Inss().ParaTexto(), "2010.90");   // GPS field 6
  EXPECT_EQ(v.Total().ParaTexto(), "2410.92");  // fields 6 + 9
  // An unset FAP reads as 1; a FAP of 1,5 raises the RAT only.
  EXPECT_EQ(CalcularValoresGPSEmpresa({}, Dec("1000"), {}, Dec("20"), Dec("3"), {}, {}).rat.ParaTexto(), "30.00");
  EXPECT_EQ(CalcularValoresGPSEmpresa({}, Dec("1000"), {}, Dec("20"), Dec("3"), Dec("1.5"), {}).rat.ParaTexto(),
            "45.00");
}

TEST(ValoresGPSEmpresa, TiposDaEmpresaDoTexto) {
  struct Caso {
    const char* texto;
    std::vector<int> tipos;
  };
  const Caso casos[] = {{"1;2", {1, 2}},     {"10;9", {10, 9}}, {" 1 ; 1 ;5;7", {1}},
                        {"", {}},            {"x;3,11", {3, 11}}, {"2;4;6;8", {2, 4}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(TiposGPSEmpresa(c.texto), c.tipos);
  }
}

class RuvDPGerarDebitoGPSEmpresaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOGPS", "CREDITOINDEVGPS", "IMPOSTOCALCULO", "INSSCOMPDET", "INSSCOMP", "GPS",
              "TERCEIROPGTOSERVICO", "TERCEIROPGTO"});
    Conexao().Executar("UPDATE TABELAIRRF SET VALORMINRECOL = 10");
    Semear("GPS", {{"CODIGOEMPRESA", 1}, {"CODIGOTABGPS", 1}, {"DATAINICIAL", Data("01/01/2024")},
                   {"CODIGOFPAS", 515}, {"CODIGOIMPOSTO", 2100}, {"VARIACAOIMPOSTO", 1}, {"TERCEIROS", 115},
                   {"PERCPARTEEMP", Dec("20")}, {"PERCPARTESAT", Dec("2")}, {"PERCPARTETERC", Dec("5.8")},
                   {"PERCACRESCFAP", Dec("1")}, {"PERCDIRAUTON", Dec("20")}});
    Conexao().Executar("UPDATE CFGESTABRUV SET CODIGOTABGPS = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  }
  void Periodo(int codigo, int tipo, const char* compet) {
    const TnData c = Data(compet);
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOTIPOCALC", tipo},
                              {"COMPET", c}, {"DATAINICIALFOLHA", c}, {"DATAFINALFOLHA", c.FimDoMes()},
                              {"DATAPGTO", c.FimDoMes()}, {"DATAPGTODIRET", c.FimDoMes()}});
  }
  // A worker's taxes of a period (normal pay, or the 13th salary's columns).
  void Imposto(int periodo, int contrato, const char* base, const char* inss, const char* salFamilia = "0",
               bool decimo = false, int outraEmpresa = 0) {
    Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato},
                              {"SEQ", 1}, {"CODIGOESTAB", 1}, {"CODIGOOUTEMP", outraEmpresa},
                              {decimo ? "BASEINSS13EMP" : "BASEINSSEMP", Dec(base)},
                              {decimo ? "VALORINSS13" : "VALORINSS", Dec(inss)},
                              {"SALFAMILIA", Dec(salFamilia)}});
  }
  // The demo company's April 2025 (period 2, monthly).
  void Abril() {
    Imposto(2, 1, "3000.00", "253.41");
    Imposto(2, 2, "2378.85", "191.33");
    Imposto(2, 3, "1518.00", "113.85", "65.00");
  }
  TnRuvDPGerarDebitoGPSEmpresa& Gerador() {
    if (!gerador_) {
      gerador_ = &dynamic_cast<TnRuvDPGerarDebitoGPSEmpresa&>(
          InstanciasDM(Contexto()).CriarDM("TnRuvDPGerarDebitoGPSEmpresa", nullptr, "DebitoGPSEmpresa"));
      gerador_->SetMsgTreeLista(&mensagens_);
      gerador_->SetMsgItem(mensagens_.MsgTree(TnTipoMensagem::Titulo, "0001 - Empresa"));
    }
    return *gerador_;
  }
  void Gerar(const char* inicio, const char* tipos, std::map<std::string, std::string> mais = {}) {
    auto& g = Gerador();
    g.SetControlValues(kParamCodigoEmpresa, "1");
    g.SetControlValues(kParamCodigoEstabGPS, "1");
    g.SetControlValues(kParamDataInicial, inicio);
    g.SetControlValues(kParamDataFinal, Data(inicio).FimDoMes().ParaTextoBR());
    g.SetControlValues(kParamTipoGPS, tipos);
    for (const char* alias : {kParamCodigoPerCalculo, kParamCodigoImpostoCompl, kParamVariacaoImpostoCompl,
                              kParamImpostoVenc})
      g.SetControlValues(alias, mais.count(alias) ? mais[alias] : "");
    g.Executar();
  }
  // Competence, kind, tax, insured, company (with the RAT), other entities,
  // deduction, field 6, real and debt values, due date, state, origin.
  std::string Debitos() {
    return Linhas(
        "SELECT DATALCTOCTR, TIPOGPS, CODIGOIMPOSTO, VALORSEGURADO, VALOREMPRESA, VALORTERCEIRO, VALORDEDUCAO, "
        "VALORSEGURADO + VALOREMPRESA - VALORDEDUCAO, VALORREAL, VALORDEBITO, DATAVENCIMENTO, SITUACAODEBITO, "
        "CHAVEORIGEM FROM DEBITOGPS ORDER BY CHAVEDEBITOGPS");
  }

  TnControleMensagem mensagens_;
  TnRuvDPGerarDebitoGPSEmpresa* gerador_ = nullptr;
};

TEST_P(RuvDPGerarDebitoGPSEmpresaTeste, AbrilDe2025UmaGPSCodigo2100) {
  Abril();
  Gerar("01/04/2025", "1");
  EXPECT_EQ(Debitos(), "01/04/2025,1,2100,558.59,1517.31,400.02,65.00,2010.90,2410.92,2410.92,20/05/2025,1,"
                       "RUV-GPS(EMP);");
  // The staged rows carry the written keys, for the printing after the run.
  TnClientDataSet& d = Gerador().cdsDebito();
  ASSERT_EQ(d.RecordCount(), 1);
  d.First();
  EXPECT_EQ(std::to_string(d.FieldByName("CHAVEDEBITOGPS").ComoInt64()) + ";",
            Linhas("SELECT CHAVEDEBITOGPS FROM DEBITOGPS"));
}

TEST_P(RuvDPGerarDebitoGPSEmpresaTeste, VencimentoNoDia20OuNoDiaUtilAnterior) {
  struct Caso {
    const char* nome;
    int tipoCalc;
    const char* compet;
    const char* tipos;
    bool decimo;
    const char* vencimento;
  };
  const Caso casos[] = {
      {"abril: 20/05 é terça", 1, "01/04/2025", "1", false, "20/05/2025;"},
      {"agosto: 20/09 é sábado", 1, "01/08/2025", "1", false, "19/09/2025;"},
      {"13º de 2025: 20/12 é sábado", 21, "01/12/2025", "2", true, "19/12/2025;"},
  };
  int periodo = 40;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOGPS"});
    if (std::string(c.compet) != "01/04/2025") Periodo(++periodo, c.tipoCalc, c.compet);
    Imposto(std::string(c.compet) == "01/04/2025" ? 2 : periodo, 1, "3000.00", "253.41", "0", c.decimo);
    Gerar(c.compet, c.tipos);
    EXPECT_EQ(Linhas("SELECT DATAVENCIMENTO FROM DEBITOGPS"), c.vencimento);
  }
}

TEST_P(RuvDPGerarDebitoGPSEmpresaTeste, DecimoTerceiroSoEmDezembroESoDoPeriodo21) {
  Periodo(41, 21, "01/12/2025");
  Periodo(42, 1, "01/12/2025");
  Imposto(41, 1, "3000.00", "253.41", "0", true);
  Imposto(42, 1, "2000.00", "160.00");
  Gerar("01/12/2025", "1;2");
  EXPECT_EQ(Linhas("SELECT TIPOGPS, VALORSEGURADO, VALORREMUNERACAO, DATAVENCIMENTO FROM DEBITOGPS ORDER BY 1"),
            "1,160.00,2000.00,20/01/2026;2,253.41,3000.00,19/12/2025;");
  Esvaziar({"DEBITOGPS"});
  Gerar("01/11/2025", "2");  // no 13th-salary GPS outside December
  EXPECT_EQ(Debitos(), "");
}

TEST_P(RuvDPGerarDebitoGPSEmpresaTeste, ComplementarComImpostoEVencimentoDados) {
  Imposto(1, 1, "1000.00", "75.00");    // March's monthly period
  Imposto(30, 1, "1000.00", "80.00");   // its complementary (7)
  Gerar("01/03/2025", "1;10",
        {{kParamCodigoPerCalculo, "30"},
         {kParamCodigoImpostoCompl, "2100"},
         {kParamVariacaoImpostoCompl, "1"},
         {kParamImpostoVenc, "15/04/2025"}});
  EXPECT_EQ(Linhas("SELECT TIPOGPS, VALORSEGURADO, VALORREAL FROM DEBITOGPS ORDER BY 1"),
            "1,75.00,353.00;10,80.00,358.00;");
  EXPECT_EQ(Linhas("SELECT DATAVENCIMENTO FROM DEBITOGPS WHERE TIPOGPS = 10"), "15/04/2025;");
  EXPECT_EQ(Erro([&] { Gerar("01/03/2025", "10"); }), kMsgInformePeriodoComplementar);
  EXPECT_EQ(Erro([&] { Gerar("01/03/2025", "10", {{kParamCodigoPerCalculo, "30"}, {kParamImpostoVenc, "31/02"}}); }),
            "Data de vencimento inválida: 31/02");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOGPS"), "2;");  // a refused run writes nothing
}

TEST_P(RuvDPGerarDebitoGPSEmpresaTeste, RegerarDeixaUmDebitoAbertoEDescontaOPago) {
  Abril();
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    Gerar("01/04/2025", "1");
    EXPECT_EQ(Linhas("SELECT VALORDEBITO, SITUACAODEBITO FROM DEBITOGPS"), "2410.92,1;");
  }
  // Settled, then a fourth worker: the settled debt stays, the difference is due.
  Conexao().Executar("UPDATE DEBITOGPS SET SITUACAODEBITO = 2");
  Imposto(2, 4, "1000.00", "75.00");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    Gerar("01/04/2025", "1");
    EXPECT_EQ(Linhas("SELECT VALORREAL, VALORDEBITO, SITUACAODEBITO FROM DEBITOGPS ORDER BY CHAVEDEBITOGPS"),
              "2410.92,2410.92,2;353.00,353.00,1;");
  }
  // Less due than was paid: no new debt, the excess becomes a credit once.
  Conexao().Executar("DELETE FROM IMPOSTOCALCULO WHERE CODIGOFUNCCONTR IN (3, 4)");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    Gerar("01/04/2025", "1");
    EXPECT_EQ(Linhas("SELECT SITUACAODEBITO FROM DEBITOGPS ORDER BY CHAVEDEBITOGPS"), "2;");
    EXPECT_EQ(Linhas("SELECT CODIGOESTAB, TIPOORIGEMCOMP, COMPET, VALORORIG, OBS, COMPENSREALIZ, ORIGEMDADO, "
                     "CHAVEORIGEM FROM INSSCOMP"),
              "1,1,01/04/2025,470.86,Valor pago a maior 01/04/2025,0,1,1|1|01/04/2025|1;");
  }
  Esvaziar({"INSSCOMP"});
  Imposto(2, 3, "1518.00", "113.85", "65.00");
  // Nothing more to pay: only the settled one.
  Gerar("01/04/2025", "1");
  EXPECT_EQ(Linhas("SELECT SITUACAODEBITO FROM DEBITOGPS"), "2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP"), "0;");
}

// A service taker with a GPS table of its own (RAT 3 %) is a GPS unit of its
// own; one without stays in the establishment's GPS.
TEST_P(RuvDPGerarDebitoGPSEmpresaTeste, OutraEmpresaComTabelaPropriaTemSuaGPS) {
  Semear("GPS", {{"CODIGOEMPRESA", 1}, {"CODIGOTABGPS", 2}, {"DATAINICIAL", Data("01/01/2024")},
                 {"CODIGOFPAS", 515}, {"CODIGOIMPOSTO", 2100}, {"VARIACAOIMPOSTO", 1}, {"PERCPARTEEMP", Dec("20")},
                 {"PERCPARTESAT", Dec("3")}, {"PERCPARTETERC", Dec("5.8")}, {"PERCACRESCFAP", Dec("1")}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 5}, {"CODIGOTABGPS", 2}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 6}});
  Imposto(2, 1, "1000.00", "75.00");
  Imposto(2, 2, "1000.00", "75.00", "0", false, 5);
  Imposto(2, 3, "1000.00", "75.00", "0", false, 6);
  Gerar("01/04/2025", "1");
  EXPECT_EQ(Linhas("SELECT COALESCE(CODIGOOUTEMP, 0), VALORREMUNERACAO, VALORSEGURADO, VALOREMPRESA, VALORTERCEIRO, "
                   "VALORREAL FROM DEBITOGPS ORDER BY 1"),
            "0,2000.00,150.00,440.00,116.00,706.00;5,1000.00,75.00,230.00,58.00,363.00;");
}

// Payments to third parties of April (origins 2 and 10 count, 1 does not).
TEST_P(RuvDPGerarDebitoGPSEmpresaTeste, PagamentosATerceirosNaGPSTipo3) {
  struct Pgto {
    int seq, origem;
    std::vector<std::tuple<int, const char*, const char*>> servicos;
  };
  const Pgto pgtos[] = {{1, 2, {{9001, "1000.00", "110.00"}}},
                        {2, 10, {{9001, "500.00", "55.00"}, {9054, "6.00", "0"}, {9055, "0.50", "0"},
                                 {9056, "1.20", "0.20"}}},
                        {3, 1, {{9001, "700.00", "77.00"}}}};
  for (const Pgto& p : pgtos) {
    Semear("TERCEIROPGTO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 900}, {"COMPET", Data("01/04/2025")},
                            {"SEQ", p.seq}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", std::string("1")},
                            {"GPSORIGEM", p.origem}, {"DATAPGTO", Data("30/04/2025")}});
    for (const auto& [servico, valor, retido] : p.servicos)
      Semear("TERCEIROPGTOSERVICO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 900}, {"COMPET", Data("01/04/2025")},
                                     {"SEQ", p.seq}, {"CODIGOSERVICO", servico}, {"VALOR", Dec(valor)},
                                     {"VALORRETIDO", Dec(retido)}});
  }
  Abril();
  Gerar("01/04/2025", "3");
  EXPECT_EQ(Linhas("SELECT TIPOGPS, CODIGOIMPOSTO, VALORREMUNERACAO, VALORSEGURADO, VALOREMPRESA, VALORTERCEIRO, "
                   "VALORREAL, DATAVENCIMENTO FROM DEBITOGPS"),
            "3,2100,1500.00,165.00,306.50,1.00,472.50,20/05/2025;");
  Gerar("01/04/2025", "1;3;4;11");  // the payroll's beside it; kinds 4 and 11 give nothing
  EXPECT_EQ(Linhas("SELECT TIPOGPS, VALORREAL FROM DEBITOGPS ORDER BY 1"), "1,2410.92;3,472.50;");
}

TEST_P(RuvDPGerarDebitoGPSEmpresaTeste, ValidacaoDaEmpresa) {
  Abril();
  Gerar("01/04/2025", "1");
  auto& g = Gerador();
  struct Caso {
    const char* nome;
    int empresa, estab;
    const char* inicio;
    const char* fim;
    const char* filtro;
    const char* tipos;
    std::string erro;
  };
  const Caso casos[] = {
      {"aceita", 1, 1, "01/04/2025", "30/04/2025", "", "1", ""},
      {"sem configuração", 77, 0, "01/04/2025", "30/04/2025", "", "1", std::string(kMsgEmpresaSemConfiguracao) + "77"},
      {"antes da tabela GPS", 1, 1, "01/12/2023", "31/12/2023", "", "1", std::string(kMsgSemTabelaGPS) + "1"},
      {"débito posterior", 1, 1, "01/03/2025", "31/03/2025", "", "1", "Existem cálculos superiores a data: 31/03/2025"},
      {"débito posterior pelo filtro", 1, 0, "01/03/2025", "31/03/2025", "1", "1;2",
       "Existem cálculos superiores a data: 31/03/2025"},
      {"posterior de outro tipo", 1, 1, "01/03/2025", "31/03/2025", "", "2", ""},
      {"filtro sem a filial", 1, 0, "01/03/2025", "31/03/2025", "5", "1", ""},
      {"filtro inválido", 1, 0, "01/03/2025", "31/03/2025", "1 or 1=1", "1", "Intervalo inválido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string erro =
        Erro([&] { g.ValidarEmpresa(c.empresa, c.estab, Data(c.inicio), Data(c.fim), c.filtro, c.tipos); });
    if (c.erro.empty())
      EXPECT_EQ(erro, "");
    else
      EXPECT_EQ(erro.substr(0, c.erro.size()), c.erro);
  }
  Conexao().Executar("UPDATE CFGESTABRUV SET CODIGOTABGPS = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  EXPECT_EQ(Erro([&] { g.ValidarEmpresa(1, 1, Data("01/05/2025"), Data("31/05/2025"), "", "1"); }),
            std::string(kMsgSemTabelaGPS) + "1");
  EXPECT_EQ(Erro([&] { Gerar("01/04/2025", "1"); }), std::string(kMsgSemTabelaGPS) + "1");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOGPS"), "1;");  // the earlier run's debt is kept
}

TEST_P(RuvDPGerarDebitoGPSEmpresaTeste, SaldosDasCompensacoesRecalculados) {
  struct Caso {
    const char* nome;
    const char* realizada;
    std::vector<const char*> valores;
    const char* saldos;
    const char* realizadaDepois;
  };
  const Caso casos[] = {
      {"com saldo", "1", {"50", "40"}, "450.00;410.00;", "0;"},
      {"toda usada", "0", {"300", "200"}, "200.00;0.00;", "1;"},
      {"sem compensações", "1", {}, "", "0;"},
      {"só SEFIP fica", "2", {"300", "200"}, "200.00;0.00;", "2;"},
  };
  TnClientDataSet compensacoes;  // the clearing's cursor: empty, the credit is read
  compensacoes.AdicionarCampo("icCodigoEmpresa", {TnTipoCampo::Integer});
  compensacoes.AdicionarCampo("icCodigoINSSComp", {TnTipoCampo::LargeInt});
  compensacoes.AdicionarCampo("icValorOrig", {TnTipoCampo::FMTBCD, 0, 18, 2});
  compensacoes.CreateDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"INSSCOMPDET", "INSSCOMP"});
    Semear("INSSCOMP", {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", 7}, {"CODIGOESTAB", 1},
                        {"COMPET", Data("01/01/2025")}, {"VALORORIG", Dec("500")},
                        {"COMPENSREALIZ", std::string(c.realizada)}, {"ORIGEMDADO", 2}});
    int mes = 4;
    for (const char* v : c.valores)
      Semear("INSSCOMPDET", {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", 7}, {"CODIGOESTAB", 1}, {"ORDEM", 1},
                             {"COMPETCOMP", TnData::DeAnoMesDia(2025, mes++, 1)}, {"TIPOGPS", 1},
                             {"VALORCOMP", Dec(v)}, {"SALDOCORRIG", Dec("999")}});
    IGerarDebitoGPSEmpresa& g = Gerador();
    g.IniciarRecalculoCompensacao();
    g.RecalcularCompensacaoDetalhe(1, 1, 7, 1, 0, "", Data("01/03/2025"), compensacoes, 0, 0, Dec("60"));
    g.RecalcularCompensacaoDetalhe(1, 1, 99, 1, 0, "", Data("01/03/2025"), compensacoes, 0, 0, Dec("1"));
    g.ConcluirRecalculoCompensacao();
    EXPECT_EQ(Linhas("SELECT SALDOCORRIG FROM INSSCOMPDET ORDER BY COMPETCOMP"), c.saldos);
    EXPECT_EQ(Linhas("SELECT COMPENSREALIZ FROM INSSCOMP"), c.realizadaDepois);
  }
}

TEST_P(RuvDPGerarDebitoGPSEmpresaTeste, CriadoPeloNomeComAInterface) {
  const TnMetaClasse* meta = nFindClass("TnRuvDPGerarDebitoGPSEmpresa");
  ASSERT_NE(meta, nullptr);
  TnDM& dm = InstanciasDM(Contexto()).CriarDMNovo("TnRuvDPGerarDebitoGPSEmpresa");
  auto* interface = dynamic_cast<IGerarDebitoGPSEmpresa*>(&dm);
  ASSERT_NE(interface, nullptr);
  TnControleMensagem lista;
  TnNoMensagem* no = lista.MsgTree(TnTipoMensagem::Titulo, "0001 - Empresa");
  interface->SetMsgItem(no);
  EXPECT_EQ(interface->GetMsgItem(), no);
  auto& painel = dynamic_cast<TnDMPowerParam&>(dm);
  for (const char* alias : {kParamGPSRecebIndiv, kParamTipoGPS, kParamCodigoImpostoCompl, kParamVariacaoImpostoCompl,
                            kParamImpostoVenc, kParamCodigoPerCalculo, kParamCompProdRural,
                            kParamPodeArredondarValores, kParamCodigoEmpresa, kParamCodigoEstabGPS,
                            kParamCompensacaoGPS, kParamTipoInscr, kParamDataInicial, kParamDataFinal})
    EXPECT_TRUE(painel.Params().TemParam(alias)) << alias;
  InstanciasDM(Contexto()).DestruirDM(&dm);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPGerarDebitoGPSEmpresaTeste);

}  // namespace
}  // namespace nRuvDPGerarDebitoGPSEmpresa_U_test
}  // namespace corvane
