#include "nRuvDMeSocialRetorno_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"

namespace corvane {
namespace nRuvDMeSocialRetorno_U_test {

using namespace fw;
namespace {

class RetornosESocialTeste : public fw::teste::TnTesteModulo {
 protected:
  TnDMClientDataSet& Modulo(std::string_view classe) {
    SelecionarDemo();
    return Abrir<TnDMClientDataSet>(classe);
  }
  // The module's field names in order, ", "-joined.
  static std::string Campos(const TnDMClientDataSet& dm) {
    std::string s;
    for (int i = 0; i < dm.nClientDataSet().FieldCount(); ++i)
      s += (i ? ", " : "") + dm.nClientDataSet().Fields(i).Nome();
    return s;
  }
  // One column of the module's rows in its order, ";"-ended.
  static std::string Coluna(TnDMClientDataSet& dm, const char* campo) {
    std::string s;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) s += ds.FieldByName(campo).ComoString() + ";";
    return s;
  }
};

// What the host and the other subsystems know of some modules: the action
// and the kind the class answers.
struct CasoAcao {
  const char* classe;
  const char* categoria;
  const char* caption;
  int ordem, imagem, tipo;
};

const CasoAcao kAcoes[] = {
    {"TnRuvDMESOCIALEVENTORETORNO", "00 Interno", "eSocial Evento retorno", 1, 1, 1},
    {"TnRuvDMESOCIALEVENTORETORNO5001", "00 Interno", "eSocial Evento Retorno 5001", 1, 1, 1},
    {"TnRuvDMESOCIALRET5001INFOBASECS", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5001 - InfoBaseCS", 1, 1, 1},
    {"TnRuvDMeSocialRet5001InfoPerRef", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5001 - InfoPerRef", 9, -1, 1},
    {"TnRuvDMeSocialRet5001IdeADC", "10 Configurações\\20 eSocial\\10 Retornos", "Cadastro - Retornos S-5001 - IdeADC",
     13, -1, 1},
    {"TnRuvDCESocialRet5001IdeEstab", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5001 - IdeEstab", 13, -1, 2},
    {"TnRuvDCESocialRet5001BasePisPasep", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5001 - BasePisPasep", 13, -1, 2},
    {"TnRuvDMESOCIALEVENTORETORNO5002", "00 Interno", "Evento Retorno 5002", 1, 1, 1},
    {"TnRuvDMeSocialRet5002InfoIR", "10 Configurações\\20 eSocial\\10 Retornos", "Cadastro - Retornos S-5002 - InfoIR",
     2, -1, 1},
    {"TnRuvDMESOCIALRET5002TOTAPURMEN", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5002 - TotApurMen", 0, -1, 1},
    {"TnRuvDCESOCIALRET5002TOTAPURMEN", "03 Consultas\\10 Retornos eSocial", "Consulta - Retornos S-5002 - TotApurMen",
     0, -1, 2},
    {"TnRuvDCESOCIALRET5002TOTAPURDIA", "03 Consultas\\10 Retornos eSocial", "Consulta - Retornos S-5002 - TotApurDia",
     0, -1, 2},
    {"TnRuvDMeSocialRet5002InfProcJudRub", "", "Cadastro - Retornos S-5002 - InfProcJudRub", 1, -1, 1},
    {"TnRuvDCeSocialRet5002InfoRRA", "", "Consulta - Retornos S-5002 - InfoRRA", 1, -1, 2},
    {"TnRuvDMeSocialRet5002ConsolidaPurMe", "01 Cadastros", "5002 ConsolidaPurMe", 1, -1, 1},
    {"TnRuvDCeSocialRet5002ConsolidaPurMe", "", "Consulta - Retornos S-5002 - ConsolidaPurMe", 1, -1, 2},
    {"TnRuvDMEsocialRet5002EndEXT", "10 Configurações\\20 eSocial\\10 Retornos", "Cadastro - Retornos S-5002 - EndEXT",
     1, 1, 1},
    {"TnRuvDMeSocialRet5002InfoIRComplem", "", "Cadastro - Retornos S-5002 - InfoIRComplem", 1, -1, 1},
    {"TnRuvDCeSocialRet5002DetReembDep", "", "Consulta - Retornos S-5002 - DetReembDep", 1, -1, 2},
    {"TnRuvDMeSocialRer5002PerAnt", "", "Cadastro - Retornos S-5002 - PerAnt", 20, -1, 1},
    {"TnRuvDCeSocialRer5002PerAnt", "", "Consulta - Retornos S-5002 - PerAnt", 20, -1, 1},
    {"TnRuvDMeSocialEventoRetorno5003", "00 Interno", "Evento Retorno 5003", 1, 1, 1},
    {"TnRuvDMeSocialRet5003BasePerAntE", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5003 - BasePerAntE", 0, -1, 1},
    {"TnruvDCESocialRet5003EConsignado", "03 Consultas\\10 Retornos eSocial", "Consulta - Retornos S-5003 - EConsignado",
     0, -1, 2},
    {"TnRuvDmESocialRet5003ProcCs", "10 Configurações\\20 eSocial\\10 Retornos", "Cadastro - Retornos S-5003 - ProcCs",
     0, -1, 1},
    {"TnRuvDMEsocialEventoRetorno5011", "00 Interno", "Evento Retorno 5011", 1, 1, 1},
    {"TnRuvDMEsocialRet5011IdeEstab", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5011 - IdeEstab", 100, -1, 1},
    {"TnRuvDMeSocialRet5011BasesPisPasep", "", "Cadastro - Retornos S-5011 - BasesPisPasep", 1, -1, 1},
    {"TnRuvDCeSocialRet5011BasesPisPasep", "", "Consulta - Retornos S-5011 - BasesPisPasep", 1, -1, 1},
    {"TnRuvDMEsocialRet5011InfoTercSusp", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5011 - InfoTercSusp", 1, 1, 1},
    {"TnRuvDMEsocialEventoRetorno5012", "00 Interno", "Evento Retorno 5012", 1, 1, 1},
    {"TnRuvDMEsocialRet5012InfoCRContrib", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5012 - InfoCRContrib", 0, -1, 1},
    {"TnRuvDMeSocialEventoRetorno5013", "10 Configurações\\20 eSocial", "Retorno 5013", 0, -1, 1},
    {"TnRuvDMeSocialRet5013InfoDspPerAnte", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5013 - InfoDspPerAnte", 0, -1, 1},
    {"TnRuvDMeSocialEventoRetorno5501", "", "Evento Retorno 5501", 0, -1, 1},
    {"TnRuvDCeSocialEventoRetorno5501", "", "Evento Retorno 5501", 0, -1, 1},
    {"TnRuvDCeSocialRet5501InfoCrIRRF", "03 Consultas\\10 Retornos eSocial", "Consulta - Retornos S-5501 - InfoCrIRRF",
     0, -1, 1},
    {"TnRuvDCeSocialEventoRetorno5503", "", "Evento Retorno 5503", 0, -1, 1},
    {"TnRuvDCeSocialRet5503BasePerRef", "", "Evento Retorno 5503", 0, -1, 2},
};

class RetornosESocialFatosTeste : public RetornosESocialTeste {};

TEST_P(RetornosESocialFatosTeste, CadaModuloTemAcaoSoNaFolhaSemMenuNemDireito) {
  TnActionList folha, semFolha;
  for (const TnModuloRetornoESocial& m : ModulosRetornoESocial()) {
    const std::string nome(m.nome);
    SCOPED_TRACE(nome);
    const TnMetaClasse* meta = nFindClass(nome);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->Nome(), nome);
    meta->GerarPrincAction(folha, {}, {kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    const TnAction* a = folha.FindAction("act" + nome);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ClasseDM(), nome);
    EXPECT_FALSE(a->CriarMenu());
    EXPECT_FALSE(a->ControlaDireito());
    // The counterpart a form names exists, and names this one back (the
    // S-5503 header's twin names no one).
    if (!m.par.empty()) {
      const TnModuloRetornoESocial* par = ModuloRetornoDaClasse("T" + std::string(m.par));
      ASSERT_NE(par, nullptr);
      if (nome == "TnRuvDMeSocialEventoRetorno5503") {
        EXPECT_TRUE(par->par.empty());
      } else {
        EXPECT_EQ("T" + std::string(par->par), nome);
      }
    }
  }
  EXPECT_EQ(semFolha.Count(), 0u);
  for (const CasoAcao& c : kAcoes) {
    SCOPED_TRACE(c.classe);
    const TnAction* a = folha.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->ImageIndex(), c.imagem);
    EXPECT_EQ(nFindClass(c.classe)->PegarTipoObjeto(), c.tipo);
  }
  // The ConsolidaPurMe pair does not name each other.
  EXPECT_TRUE(ModuloRetornoDaClasse("TnRuvDMeSocialRet5002ConsolidaPurMe")->par.empty());
  EXPECT_TRUE(ModuloRetornoDaClasse("TnRuvDCeSocialRet5002ConsolidaPurMe")->par.empty());
  // The S-5001 header's form names a twin no class provides.
  EXPECT_EQ(nFindClass("TnRuvDCeSocialEventoRetorno5001"), nullptr);
}

// Every column a module's statement and order name is a column of its table.
TEST_P(RetornosESocialFatosTeste, ColunasDasDescricoesExistemNasTabelas) {
  for (const TnModuloRetornoESocial& m : ModulosRetornoESocial()) {
    SCOPED_TRACE(std::string(m.nome));
    const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(std::string(m.tabela));
    ASSERT_NE(t, nullptr);
    for (std::string_view lista : {m.colunas, m.ordem})
      for (const std::string& c : SepararLista(lista, ',')) EXPECT_NE(t->Coluna(c), nullptr) << c;
    for (const std::string& c : SepararLista(m.chave)) EXPECT_NE(t->Coluna(c), nullptr) << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Firebird, RetornosESocialFatosTeste, ::testing::Values(fw::teste::kFirebird),
                         fw::teste::NomeDoMotor);

// Every module opens with its columns in the statement's order and its declared key.
TEST_P(RetornosESocialTeste, CadaModuloAbreComSuasColunasEChave) {
  for (const TnModuloRetornoESocial& m : ModulosRetornoESocial()) {
    SCOPED_TRACE(std::string(m.nome));
    TnDMClientDataSet& dm = Modulo(m.nome);
    EXPECT_EQ(Campos(dm), m.colunas);
    if (!m.chave.empty()) {
      EXPECT_EQ(dm.ChavePrimaria(), m.chave);
    }
    EXPECT_EQ(dm.PegarTipoObjeto(), m.fatos.tipoObjeto);
  }
}

// A group row typed without the parent column its module requires is
// refused naming the column; where the column is not required it is saved.
TEST_P(RetornosESocialTeste, ParentesObrigatoriosSaoRecusadosQuandoFaltam) {
  const struct {
    const char* classe;
    const char* falta;
    TnParesCampo outros;  // the other columns the row needs
  } casos[] = {
      {"TnRuvDMESOCIALRET5001INFOBASECS", "SEQESTABLOT", {{"SEQEVENTO", "1"}, {"SEQCATEGINCID", "1"}}},
      {"TnRuvDMESOCIALRET5001INFOBASECS", "SEQCATEGINCID", {{"SEQEVENTO", "1"}, {"SEQESTABLOT", "1"}}},
      {"TnRuvDMESOCIALRET5001CALCTERC", "SEQESTABLOT", {{"SEQEVENTO", "1"}, {"SEQCATEGINCID", "1"}}},
      {"TnRuvDMESOCIALRET5001CALCTERC", "SEQCATEGINCID", {{"SEQEVENTO", "1"}, {"SEQESTABLOT", "1"}}},
      {"TnRuvDMESOCIALRET5001INFOCATEGINCID", "SEQESTABLOT", {{"SEQEVENTO", "1"}}},
      {"TnRuvDMeSocialRet5002InfoIR", "SEQEVENTODMDEV", {{"SEQEVENTO", "1"}}},
      {"TnRuvDMESOCIALRET5002TOTAPURMEN", "SEQEVENTODMDEV", {{"SEQEVENTO", "1"}}},
      {"TnRuvDMESOCIALRET5002TOTAPURDIA", "SEQEVENTODMDEV", {{"SEQEVENTO", "1"}}},
      {"TnRuvDMeSocialRet5002IdeDep", "SEQINFOIRCOMPLEM", {{"SEQIDEDEP", "1"}}},
      {"TnRuvDMeSocialRet5002DedDepen", "SEQINFOIRCOMPLEM", {{"TPCR", "056107"}, {"SEQDEDDEPEN", "1"}}},
      {"TnRuvDMeSocialRet5002DetReembDep", "SEQINFOIRCOMPLEM",
       {{"SEQINFOREEMBMED", "1"}, {"CPFBENEF", "11144477735"}, {"SEQDETREEMBDEP", "1"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.falta);
    TnDMClientDataSet& dm = Modulo(c.classe);
    TnParesCampo campos{{"CODIGOEMPRESA", "1"}, {"CODIGOESOCIALTRANSACAO", "7"}, {"EVENTO", "S-1200"}};
    campos.insert(campos.end(), c.outros.begin(), c.outros.end());
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
    EXPECT_EQ(erro.substr(0, erro.find(':')), c.falta) << erro;
  }
}

TEST_P(RetornosESocialTeste, RemuneracaoSucessivaPropoeSimERecusaOutroValor) {
  Esvaziar({"ESOCIALRET5001IDEADC"});
  TnDMClientDataSet& dm = Modulo("TnRuvDMeSocialRet5001IdeADC");
  const TnParesCampo base{{"CODIGOEMPRESA", "1"}, {"CODIGOESOCIALTRANSACAO", "7"}, {"EVENTO", "S-1200"},
                          {"SEQEVENTO", "1"}, {"DTACCONV", "10/03/2025"}};
  TnParesCampo invalido = base;
  invalido.push_back({"REMUNSUC", "5"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, invalido); }), "REMUNSUC: Valor lógico inválido!");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, base);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT REMUNSUC, DTACCONV FROM ESOCIALRET5001IDEADC"), "1,10/03/2025;");
}

// An ordered module lists its rows in its order; a twin lists the same rows
// as its editing module; a row whose parent does not exist is listed too.
TEST_P(RetornosESocialTeste, ModulosOrdenadosEGemeosListamAsMesmasLinhas) {
  Esvaziar({"ESOCIALRET5001IDEESTAB", "ESOCIALRET5001INFOINTERM"});
  for (int seq : {3, 1, 2}) {
    Semear("ESOCIALRET5001IDEESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 9000000000123LL},
                                      {"EVENTO", "S-1200"}, {"SEQIDEESTAB", seq}});
    Semear("ESOCIALRET5001INFOINTERM", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 7}, {"EVENTO", "S-1200"},
                                        {"SEQEVENTO", seq}, {"DIA", seq + 10}});
  }
  EXPECT_EQ(Coluna(Modulo("TnRuvDMeSocialRet5001InfoInterm"), "DIA"), "11;12;13;");
  EXPECT_EQ(Coluna(Modulo("TnRuvDMESocialRet5001IdeEstab"), "SEQIDEESTAB"), "1;2;3;");
  TnDMClientDataSet& twin = Modulo("TnRuvDCESocialRet5001IdeEstab");
  EXPECT_EQ(Coluna(twin, "SEQIDEESTAB"), "1;2;3;");
  EXPECT_EQ(Coluna(twin, "CODIGOESOCIALTRANSACAO"), "9000000000123;9000000000123;9000000000123;");
  EXPECT_FALSE(twin.ActionHabilitada(TnDataSetAction::Insert));
}

// The payment statement's category is offered as the eSocial worker
// categories, code and name, with 0 as no choice.
TEST_P(RetornosESocialTeste, CategoriaDoDemonstrativoOfereceAsCategoriasDoESocial) {
  TnDMClientDataSet& dm = Modulo("TnRuvDMeSocialRet5002DmDev");
  const TnNomesValores& categorias = dm.GetDefinicao("CODCATEG").NomesValores();
  EXPECT_EQ(categorias.LegendaDoValor("0"), "Selecione a categoria do eSocial");
  EXPECT_EQ(categorias.LegendaDoValor("101"),
            "101 - Empregado - Geral, inclusive o empregado público da administração direta ou indireta contratado "
            "pela CLT");
  EXPECT_TRUE(categorias.ContemValor("903"));
  EXPECT_FALSE(categorias.ContemValor("501"));
  EXPECT_EQ(categorias.Itens().size(), 44u);
}

// The return dates are typed in the date control with the hint "Data".
TEST_P(RetornosESocialTeste, DatasDosRetornosUsamOControleDeData) {
  const struct {
    const char* classe;
    const char* campo;
  } casos[] = {{"TnRuvDMeSocialRet5001IdeADC", "DTACCONV"},        {"TnRuvDMeSocialRet5001SucessaoVinc", "DTADM"},
               {"TnRuvDMeSocialRet5002DmDev", "PERREF"},           {"TnRuvDMeSocialRet5002DmDev", "DTPGTO"},
               {"TnRuvDMeSocialRet5002IdeDep", "DTNASCTO"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.campo);
    const TnFieldDefinicao& def = Modulo(c.classe).GetDefinicao(c.campo);
    EXPECT_EQ(def.Hint(), "Data");
    EXPECT_EQ(def.TipoControle(), TnTipoControle::Data);
  }
  EXPECT_EQ(Modulo("TnRuvDMeSocialRet5002InfoIRComplem").GetDefinicao("DTLAUDO").Hint(), "Data");
}

// The DmDev module lists the rows of different returns with one number
// together; the InfoIRComplem module lists a return's rows by DTLAUDO.
TEST_P(RetornosESocialTeste, DemonstrativosPorNumeroPrimeiroEComplementaresPorLaudo) {
  Esvaziar({"ESOCIALRET5002DMDEV", "ESOCIALRET5002INFOIRCOMPLEM"});
  for (std::int64_t transacao : {9000000000124LL, 9000000000123LL})
    for (int seq : {2, 1})
      Semear("ESOCIALRET5002DMDEV", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", transacao},
                                     {"EVENTO", "S-1200"}, {"SEQEVENTO", seq}});
  EXPECT_EQ(Coluna(Modulo("TnRuvDMeSocialRet5002DmDev"), "CODIGOESOCIALTRANSACAO"),
            "9000000000123;9000000000124;9000000000123;9000000000124;");
  for (const auto& [seq, laudo] : {std::pair{1, TnData::DeAnoMesDia(2025, 5, 1)}, {2, TnData::DeAnoMesDia(2024, 1, 10)}})
    Semear("ESOCIALRET5002INFOIRCOMPLEM", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 7}, {"EVENTO", "S-1200"},
                                           {"SEQINFOIRCOMPLEM", seq}, {"DTLAUDO", laudo}});
  EXPECT_EQ(Coluna(Modulo("TnRuvDMeSocialRet5002InfoIRComplem"), "SEQINFOIRCOMPLEM"), "2;1;");
}

// A revenue code appears once under its complementary group; the twins of
// the complementary branch read in the lookup grid without a change log,
// but PerAnt's keeps the editing module's.
TEST_P(RetornosESocialTeste, CodigoDeReceitaUnicoPorGrupoComplementarETwinsSemLog) {
  Esvaziar({"ESOCIALRET5002INFOIRCR"});
  TnDMClientDataSet& dm = Modulo("TnRuvDMeSocialRet5002InfoIRCR");
  const TnParesCampo linha{{"CODIGOEMPRESA", "1"}, {"CODIGOESOCIALTRANSACAO", "7"}, {"EVENTO", "S-1200"},
                           {"SEQINFOIRCOMPLEM", "1"}, {"TPCR", "056107"}};
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, linha);
              dm.Gravar();
            }),
            "");
  EXPECT_NE(Erro(dm, [&] {
              Digitar(dm, linha);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT TPCR FROM ESOCIALRET5002INFOIRCR"), "056107;");
  EXPECT_FALSE(Modulo("TnRuvDCeSocialRet5002InfoIRCR").nClientDataSet().LogChanges());
  EXPECT_TRUE(Modulo("TnRuvDCeSocialRer5002PerAnt").nClientDataSet().LogChanges());
}

TAVIREL_NOS_DOIS_MOTORES(RetornosESocialTeste);

}  // namespace
}  // namespace nRuvDMeSocialRetorno_U_test
}  // namespace corvane
