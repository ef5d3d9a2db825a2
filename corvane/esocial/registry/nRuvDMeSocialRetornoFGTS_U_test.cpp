// The return modules of the S-5003, S-5011, S-5012, S-5013, S-5501 and
// S-5503 tables: registered by their names, each with its action; the forms,
// keys, orders and columns the hosts and the screens read.
#include <gtest/gtest.h>

#include <string>

#include "nRuvDMeSocialRetorno_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMeSocialRetornoFGTS_U_test {

using namespace fw;
namespace {

// Every module and twin of these returns, in the case their names are given.
const char* const kClasses[] = {
    "TnRuvDMeSocialEventoRetorno5003", "TnRuvDMeSocialRet5003BasePerApur", "TnRuvDMeSocialRet5003DetRubrSuspAP",
    "TnRuvDMeSocialRet5003IdeProcessoFGTSPerApur", "TnRuvDMeSocialRet5003InfBPerAnte",
    "TnRuvDMeSocialRet5003BasePerAntE", "TnRuvDMeSocialRet5003DetRubrSuspAE", "TnruvDMESocialRet5003EConsignado",
    "TnruvDCESocialRet5003EConsignado", "TnRuvDMeSocialRet5003InfoDpsPerAnte", "TnRuvDMeSocialRet5003SucessaoVinc",
    "TnRuvDmESocialRet5003ProcCs", "TnRuvDMESocialRet5003IdeProcessoFGTS",
    "TnRuvDMEsocialEventoRetorno5011", "TnRuvDMEsocialRet5011IdeEstab", "TnRuvDMESocialRet5011InfoEstabRef",
    "TnRuvDMeSocialRet5011BasesPisPasep", "TnRuvDCeSocialRet5011BasesPisPasep", "TnRuvDMEsocialRet5011IdeLotacao",
    "TnRuvDMEsocialRet5011BasesRemun", "TnRuvDMEsocialRet5011InfPatrOpPort", "TnRuvDMEsocialRet5011InfoTercSusp",
    "TnRuvDMEsocialRet5011BasesAquis", "TnRuvDMEsocialRet5011BasesComerc", "TnRuvDMEsocialRet5011InfoCREstab",
    "TnRuvDMEsocialRet5011InfoCRContrib", "TnRuvDMEsocialEventoRetorno5012", "TnRuvDMEsocialRet5012InfoCRContrib",
    "TnRuvDMeSocialEventoRetorno5013", "TnRuvDMeSocialRet5013IdeEstabLot", "TnRuvDMeSocialRet5013BasePerApur",
    "TnRuvDMeSocialRet5013DpsPerApur", "TnRuvDMeSocialRet5013BasePerAntE", "TnRuvDMeSocialRet5013DpsPerAntE",
    "TnRuvDMeSocialRet5013InfBPerAnte", "TnRuvDMeSocialRet5013InfoDspPerAnte",
    "TnRuvDMeSocialEventoRetorno5501", "TnRuvDCeSocialEventoRetorno5501", "TnRuvDMeSocialRet5501InfoTributos",
    "TnRuvDCeSocialRet5501InfoTributos", "TnRuvDMeSocialRet5501InfoCrContrib", "TnRuvDCeSocialRet5501InfoCrContrib",
    "TnRuvDMeSocialRet5501InfoCrIRRF", "TnRuvDCeSocialRet5501InfoCrIRRF",
    "TnRuvDMeSocialEventoRetorno5503", "TnRuvDCeSocialEventoRetorno5503", "TnRuvDMeSocialRet5503InfoTrabFGTS",
    "TnRuvDCeSocialRet5503InfoTrabFGTS", "TnRuvDMeSocialRet5503InfFGTSProct", "TnRuvDCeSocialRet5503InfFGTSProct",
    "TnRuvDMeSocialRet5503IdeEstab", "TnRuvDCeSocialRet5503IdeEstab", "TnRuvDMeSocialRet5503BasePerRef",
    "TnRuvDCeSocialRet5503BasePerRef"};

class RetornosFGTSTeste : public fw::teste::TnTesteModulo {
 protected:
  TnDMClientDataSet& Modulo(std::string_view classe) {
    SelecionarDemo();
    return Abrir<TnDMClientDataSet>(classe);
  }
  static std::string Coluna(TnDMClientDataSet& dm, const char* campo) {
    std::string s;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) s += ds.FieldByName(campo).ComoString() + ";";
    return s;
  }
};

// Each class is registered under its exact name and is one of the return
// modules, whose actions ("act" + that name, payroll only, no menu entry, no
// right) the return modules' own test checks one by one.
TEST_P(RetornosFGTSTeste, CadaClasseRegistradaComoModuloDeRetorno) {
  for (const char* classe : kClasses) {
    SCOPED_TRACE(classe);
    const TnMetaClasse* meta = nFindClass(classe);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->Nome(), classe);
    ASSERT_NE(ModuloRetornoDaClasse(classe), nullptr);
    EXPECT_EQ(ModuloRetornoDaClasse(classe)->nome, classe);
  }
  // The S-5011 establishment rates name a twin no class provides.
  EXPECT_EQ(nFindClass("TnRuvDCESocialRet5011InfoEstabRef"), nullptr);
  EXPECT_TRUE(ModuloRetornoDaClasse("TnRuvDMESocialRet5011InfoEstabRef")->par.empty());
}

// The lawsuit returns' headers ask for the company before they open, and
// then show that company's rows; their twins and the group modules do not.
TEST_P(RetornosFGTSTeste, CabecalhosDosProcessosPedemAEmpresaAntes) {
  for (const char* classe : {"TnRuvDMeSocialEventoRetorno5501", "TnRuvDMeSocialEventoRetorno5503"}) {
    SCOPED_TRACE(classe);
    EXPECT_EQ(nFindClass(classe)->PegarVerificaSelecao(), "CodigoEmpresa");
    EXPECT_EQ(Erro([&] { Abrir(classe); }), "Selecione a empresa antes de abrir " +
                                                 std::string(ModuloRetornoDaClasse(classe)->fatos.caption) + ".");
  }
  for (const char* classe : {"TnRuvDCeSocialEventoRetorno5501", "TnRuvDCeSocialEventoRetorno5503",
                             "TnRuvDMeSocialRet5501InfoTributos", "TnRuvDMeSocialRet5503BasePerRef"})
    EXPECT_EQ(nFindClass(classe)->PegarVerificaSelecao(), "") << classe;
  Esvaziar({"ESOCIALEVENTORETORNO5501"});
  for (int empresa : {1, 2})
    Semear("ESOCIALEVENTORETORNO5501", {{"CODIGOEMPRESA", empresa}, {"CODIGOESOCIALTRANSACAO", 7}, {"EVENTO", "S-2501"},
                                        {"NRPROCTRAB", "0000000000000000000" + std::to_string(empresa)}});
  EXPECT_EQ(Coluna(Modulo("TnRuvDMeSocialEventoRetorno5501"), "NRPROCTRAB"), "00000000000000000001;");
  EXPECT_EQ(Coluna(Modulo("TnRuvDCeSocialEventoRetorno5501"), "NRPROCTRAB"),
            "00000000000000000001;00000000000000000002;");
}

// The forms: the plain editing grid, the lookup grid without a change log
// (also for the S-5003 previous-period bases, which have no twin), and the
// twins that keep the editing form.
TEST_P(RetornosFGTSTeste, FormulariosEORegistroDeAlteracoes) {
  const struct {
    const char* classe;
    bool gradeCadastro, gradeConsulta;
  } casos[] = {
      {"TnRuvDMeSocialEventoRetorno5003", true, false},     {"TnRuvDMeSocialRet5003BasePerAntE", false, true},
      {"TnruvDCESocialRet5003EConsignado", false, true},    {"TnruvDMESocialRet5003EConsignado", false, false},
      {"TnRuvDCeSocialRet5011BasesPisPasep", false, false}, {"TnRuvDMeSocialEventoRetorno5013", true, false},
      {"TnRuvDMeSocialRet5013DpsPerAntE", true, false},     {"TnRuvDMeSocialRet5013InfBPerAnte", false, false},
      {"TnRuvDCeSocialRet5501InfoCrContrib", false, false}, {"TnRuvDCeSocialEventoRetorno5503", false, false},
      {"TnRuvDCeSocialRet5503IdeEstab", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    const TnModuloRetornoESocial& m = *ModuloRetornoDaClasse(c.classe);
    EXPECT_EQ(m.gradeCadastro, c.gradeCadastro);
    EXPECT_EQ(m.gradeConsulta, c.gradeConsulta);
    EXPECT_EQ(Modulo(c.classe).nClientDataSet().LogChanges(), !c.gradeConsulta);
  }
}

// A previous period is text for the bases and a date for the deposits; the
// lawsuit's periods are months; the consigned loans take a transaction of
// 16 digits, the other linked modules 10.
TEST_P(RetornosFGTSTeste, PeriodosETransacoesComoCadaModuloOsMostra) {
  EXPECT_EQ(Modulo("TnRuvDMeSocialRet5003InfBPerAnte").nClientDataSet().FieldByName("PERREF").Tipo().tipo,
            TnTipoCampo::String);
  for (const char* classe : {"TnRuvDMeSocialRet5003InfoDpsPerAnte", "TnRuvDMeSocialRet5013InfoDspPerAnte"}) {
    TnDMClientDataSet& dm = Modulo(classe);
    EXPECT_EQ(dm.nClientDataSet().FieldByName("PERREF").Tipo().tipo, TnTipoCampo::Date) << classe;
    EXPECT_EQ(dm.GetDefinicao("PERREF").Hint(), "Data") << classe;
    EXPECT_EQ(dm.GetDefinicao("PERREF").TipoControle(), TnTipoControle::Data) << classe;
  }
  EXPECT_EQ(Modulo("TnRuvDMeSocialRet5003SucessaoVinc").GetDefinicao("DTADM").Hint(), "Data");
  for (const auto& [classe, campo] : {std::pair{"TnRuvDCeSocialEventoRetorno5501", "PERAPUR"},
                                      {"TnRuvDMeSocialRet5501InfoTributos", "PERREF"},
                                      {"TnRuvDMeSocialRet5501InfoCrContrib", "PERREF"}}) {
    const TnFieldDefinicao& def = Modulo(classe).GetDefinicao(campo);
    EXPECT_EQ(def.Hint(), "Competência de mês e ano") << classe;
    EXPECT_EQ(def.TipoControle(), TnTipoControle::MesAno) << classe;
  }
  EXPECT_EQ(Modulo("TnRuvDMEsocialEventoRetorno5012").GetDefinicao("PERAPUR").TipoControle(), TnTipoControle::MesAno);
  for (const auto& [classe, digitos] : {std::pair{"TnruvDMESocialRet5003EConsignado", 16},
                                        {"TnruvDCESocialRet5003EConsignado", 16},
                                        {"TnRuvDMeSocialRet5003BasePerApur", 10},
                                        {"TnRuvDMeSocialRet5013IdeEstabLot", 10},
                                        {"TnRuvDCeSocialRet5503BasePerRef", 10},
                                        {"TnRuvDMESocialRet5011InfoEstabRef", 10}}) {
    TnDMClientDataSet& dm = Modulo(classe);
    EXPECT_EQ(dm.GetDefinicao("CODIGOESOCIALTRANSACAO").MaxLength(), digitos) << classe;
    EXPECT_EQ(dm.GetDefinicao("CODIGOEMPRESA").Hint(), "Informe o código da empresa") << classe;
  }
  // The S-5011 modules' identity columns are plain.
  EXPECT_EQ(Modulo("TnRuvDMEsocialRet5011IdeEstab").GetDefinicao("CODIGOEMPRESA").Hint(), "");
}

// A module with a declared key lists its rows by it, column by column; one
// without lists them as the database gives them.
TEST_P(RetornosFGTSTeste, OrdemPelaChaveOuADoBanco) {
  Esvaziar({"ESOCIALRET5003DETRUBRSUSPAE", "ESOCIALRET5011IDEESTAB"});
  for (const auto& [seq, base] : {std::pair{2, 1}, {1, 2}, {1, 1}}) {
    Semear("ESOCIALRET5003DETRUBRSUSPAE", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 7}, {"EVENTO", "S-1200"},
                                           {"SEQEVENTO", seq}, {"SEQESTABLOT", 1}, {"SEQINFOTRABFGTS", 1},
                                           {"SEQINFOBASEPERANTE", 1}, {"SEQBASEPERANTE", base}});
    Semear("ESOCIALRET5011IDEESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 7}, {"EVENTO", "S-1299"},
                                      {"SEQESTAB", 3 * seq + base}});
  }
  TnDMClientDataSet& suspensas = Modulo("TnRuvDMeSocialRet5003DetRubrSuspAE");
  EXPECT_EQ(suspensas.ChavePrimaria(),
            "SEQEVENTO;CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQINFOTRABFGTS;SEQINFOBASEPERANTE;"
            "SEQBASEPERANTE");
  EXPECT_EQ(Coluna(suspensas, "SEQBASEPERANTE"), "1;2;1;");
  const TnModuloRetornoESocial& semChave = *ModuloRetornoDaClasse("TnRuvDMEsocialRet5011IdeEstab");
  EXPECT_EQ(SelecaoRetorno(semChave).find("ORDER BY"), std::string::npos);
  EXPECT_EQ(Coluna(Modulo("TnRuvDMEsocialRet5011IdeEstab"), "SEQESTAB"),
            Linhas("SELECT SEQESTAB FROM ESOCIALRET5011IDEESTAB"));
  EXPECT_EQ(SelecaoRetorno(*ModuloRetornoDaClasse("TnRuvDMEsocialRet5011InfoTercSusp")),
            "SELECT t_t.CODIGOEMPRESA, t_t.CODIGOESOCIALTRANSACAO, t_t.SEQESTAB, t_t.EVENTO, t_t.SEQLOTACAO, "
            "t_t.SEQEVENTO, t_t.CODTERC FROM ESOCIALRET5011INFOTERCSUSP t_t");
}

TAVIREL_NOS_DOIS_MOTORES(RetornosFGTSTeste);

}  // namespace
}  // namespace nRuvDMeSocialRetornoFGTS_U_test
}  // namespace corvane
