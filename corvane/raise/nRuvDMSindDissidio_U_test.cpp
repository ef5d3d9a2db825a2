#include "nRuvDMSindDissidio_U.h"

#include <gtest/gtest.h>

#include "nRuvDMSindDissidioEmpresa_U.h"
#include "nRuvDMSindDissidioParcela_U.h"
#include "nRuvDissidioUtil_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMSindDissidio_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// A raise typed as a person types it; the demo's raise (1) stays.
TnParesCampo DissidioTeste(const char* percentual) {
  return {{"DESCRICAO", "Convenção 2026"},        {"CODIGOSINDICATO", "1"},   {"TIPOINSTRUMENTO", "3"},
          {"DATAHOMOLOGACAO", "15/05/2026"},      {"DATABASECALC", "01/03/2026"},
          {"OBSERVACAO", "Convenção coletiva 2026"}, {"COMPETINI", "03/2026"}, {"COMPETFIM", "04/2026"},
          {"PERCAJUSTESAL", percentual}};
}

class SindDissidioTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  TnRuvDMSindDissidio& Dissidio() { return Abrir<TnRuvDMSindDissidio>("TnRuvDMSindDissidio"); }
  std::int64_t NovoDissidio(TnRuvDMSindDissidio& dm) {
    Digitar(dm, DissidioTeste("6"));
    dm.Gravar();
    return dm.nClientDataSet().FieldByName("CODIGOSINDDISSIDIO").ComoInt64();
  }
};

// The general percentage is 0 to 100, both ends included.
TEST_P(SindDissidioTeste, PercentualGeralEntreZeroECem) {
  struct {
    const char* percentual;
    const char* erro;
  } casos[] = {{"100,0001", "PERCAJUSTESAL: O valor do campo \"Percentual Geral Reajuste Salarial\" deve estar entre 0 e 100."},
               {"-1", "PERCAJUSTESAL: O valor do campo \"Percentual Geral Reajuste Salarial\" deve estar entre 0 e 100."},
               {"0", ""},
               {"100", ""}};
  for (const auto& c : casos) {
    auto& dm = Dissidio();
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, DissidioTeste(c.percentual));
                dm.Gravar();
              }),
              c.erro)
        << c.percentual;
  }
}

// A new raise gets the next code, its alteration date from the homologation
// month, 0 in the empty process fields and its single instalment.
TEST_P(SindDissidioTeste, NovoDissidioGanhaParcelaUnica) {
  auto& dm = Dissidio();
  const std::int64_t codigo = NovoDissidio(dm);
  EXPECT_EQ(codigo, 2);
  EXPECT_EQ(Linhas("SELECT DATAALTERACAO, PROCESSO, PROCESSOANO, VARAJCJ, FORMAPGTO FROM SINDDISSIDIO "
                   "WHERE CODIGOSINDDISSIDIO = 2"),
            "01/05/2026,0,0,0,1;");
  EXPECT_EQ(Linhas("SELECT NUMPARCELA, COMPET, PERCENTUAL, DATALIMITEPGTO FROM SINDDISSIDIOPARCELA "
                   "WHERE CODIGOSINDDISSIDIO = 2"),
            "1,01/05/2026,100.0000,31/05/2026;");
}

// The single instalment: no second row, number 1, 100 %, paid on or after
// the homologation date, and a person cannot delete it.
TEST_P(SindDissidioTeste, RegrasDaParcelaUnica) {
  auto& dm = Dissidio();
  NovoDissidio(dm);
  auto& parcelas = Abrir<TnRuvDMSindDissidioParcela>("TnRuvDMSindDissidioParcela");
  EXPECT_EQ(Erro(parcelas, [&] {
              Digitar(parcelas, {{"CODIGOSINDDISSIDIO", "2"}, {"DATALIMITEPGTO", "30/05/2026"}});
              parcelas.Gravar();
            }),
            kMsgParcelaUnicaMaisRegistros);
  // Number and percentage are not typed for a single instalment: a stored
  // percentage other than 100 is still refused when the row is saved.
  struct {
    const char* percentual;
    const char* limite;
    std::string erro;
  } casos[] = {{"90", "30/05/2026", std::string("PERCENTUAL: ") + kMsgParcelaUnicaPercentual},
               {"100", "14/05/2026", std::string("DATALIMITEPGTO: ") + kMsgDataPgtoHomologacao},
               {"100", "15/05/2026", ""}};
  for (const auto& c : casos) {
    ExecutarSQLDireto(Conexao(), std::string("UPDATE SINDDISSIDIOPARCELA SET PERCENTUAL = ") + c.percentual +
                                     " WHERE CODIGOSINDDISSIDIO = 2");
    parcelas.Refresh();
    EXPECT_EQ(Erro(parcelas, [&] {
                AlterarRegistro(parcelas, {{"CODIGOSINDDISSIDIO", "2"}, {"NUMPARCELA", "1"}},
                                {{"DATALIMITEPGTO", c.limite}});
              }),
              c.erro)
        << c.percentual << " " << c.limite;
  }
  EXPECT_EQ(Erro(parcelas, [&] { ExcluirRegistro(parcelas, {{"CODIGOSINDDISSIDIO", "2"}, {"NUMPARCELA", "1"}}); }),
            std::string("DATALIMITEPGTO: ") + kMsgExclusaoParcelaUnica);
}

// A raise a calculation period carries is frozen; deleting it takes its
// periods, instalments, companies' products and normative rows.
TEST_P(SindDissidioTeste, DissidioCalculadoSoPodeSerExcluido) {
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 9701}, {"CODIGOTIPOCALC", 7},
                            {"COMPET", Data("01/05/2025")}, {"DATAINICIALFOLHA", Data("01/05/2025")},
                            {"DATAFINALFOLHA", Data("31/05/2025")}, {"DATAPGTO", Data("30/05/2025")},
                            {"DATAPGTODIRET", Data("30/05/2025")},
                            {"CODIGOSINDDISSIDIOEMP", 1}});
  Semear("SINDNORMATIVO", {{"CODIGOSINDDISSIDIO", 1}, {"CODIGOSIND", 1}, {"DATAINICIAL", Data("01/05/2025")},
                           {"DATAEFEITO", Data("01/05/2025")}, {"NORMATBASICO", Dec("1650")}, {"HORAMENSAL", 1},
                           {"HORAHORISTA", 2}, {"TEMPOSERVICO", "0"}, {"IDADE", "0"}, {"CARGOFUNCAO", "0"},
                           {"CATEGORIA", "0"}, {"ESCALA", "0"}});
  auto& dm = Dissidio();
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOSINDDISSIDIO", "1"}}, {{"DESCRICAO", "Outra"}}); }),
            std::string("CODIGOSINDDISSIDIO: ") + kMsgDissidioTravado);
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOSINDDISSIDIO", "1"}}); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SINDDISSIDIOPARCELA WHERE CODIGOSINDDISSIDIO = 1"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SINDNORMATIVO WHERE CODIGOSINDDISSIDIO = 1"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO = 1"), "0;");
}

// The instalment grid's functions: false for empty, non-numeric and 0; a
// raise that exists answers TEMDISSIDIO whatever its payment form.
TEST_P(SindDissidioTeste, FuncoesDaGradeDeParcelas) {
  ExecutarSQLDireto(Conexao(), "UPDATE SINDDISSIDIO SET FORMAPGTO = 2 WHERE CODIGOSINDDISSIDIO = 1");
  Semear("SINDDISSIDIO", {{"CODIGOSINDDISSIDIO", 7}, {"DESCRICAO", "Única"}, {"CODIGOSINDICATO", 1},
                          {"TIPOINSTRUMENTO", 3}, {"DATAHOMOLOGACAO", Data("15/05/2025")},
                          {"DATAALTERACAO", Data("01/05/2025")}, {"DATABASECALC", Data("01/03/2025")},
                          {"OBSERVACAO", "x"}, {"COMPETINI", Data("01/03/2025")}, {"COMPETFIM", Data("01/04/2025")},
                          {"PERCAJUSTESAL", Dec("5")}, {"FORMAPGTO", 1}});
  struct {
    const char* codigo;
    bool existe, unica;
  } casos[] = {{"", false, false}, {"x1", false, false}, {"0", false, false},
               {"1", true, false}, {"7", true, true},    {"99", false, false}};
  for (const auto& c : casos) {
    EXPECT_EQ(DissidioExiste(c.codigo), c.existe) << c.codigo;
    EXPECT_EQ(DissidioParcelaUnica(c.codigo), c.unica) << c.codigo;
  }
}

// The raise page goes on only once the raise and its instalments are saved.
TEST_P(SindDissidioTeste, PaginaDoAssistenteExigeDissidioGravado) {
  auto& dm = Dissidio();
  NovoDissidio(dm);
  IniciarAlteracao(dm);
  EXPECT_EQ(Erro([&] { dm.DoNextItem(); }), std::string("CODIGOSINDDISSIDIO: ") + kMsgGraveDissidio);
  dm.Cancelar();
  EXPECT_EQ(Erro([&] { dm.DoNextItem(); }), "");
}

// Removing the raise from one company leaves the other companies' periods
// and the agreement's normative rows, and only clears the code on salaries.
TEST_P(SindDissidioTeste, RemocaoPorEmpresa) {
  for (int empresa : {1, 2})
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", empresa}, {"CODIGOPERCALCULO", 9702}, {"CODIGOTIPOCALC", 7},
                              {"COMPET", Data("01/05/2025")}, {"DATAINICIALFOLHA", Data("01/05/2025")},
                              {"DATAFINALFOLHA", Data("31/05/2025")}, {"DATAPGTO", Data("30/05/2025")},
                            {"DATAPGTODIRET", Data("30/05/2025")},
                              {"CODIGOSINDDISSIDIOEMP", 1}});
  ExecutarSQLDireto(Conexao(), "UPDATE FUNCSALARIO SET CODIGOSINDDISSIDIOEMP = 1 WHERE CODIGOEMPRESA = 1");
  const std::string salarios = Linhas("SELECT VALORSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 ORDER BY 1");
  TnRuvDissidioUtil::RemoverDissidio(1, "Convenção coletiva 2025", 1);
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1"), "2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSALARIO WHERE CODIGOSINDDISSIDIOEMP = 1"), "0;");
  EXPECT_EQ(Linhas("SELECT VALORSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 ORDER BY 1"), salarios);
}

}  // namespace

// The companies' lookup paints in red a company whose activity ended.
TEST_P(SindDissidioTeste, EmpresaEncerradaEmVermelho) {
  struct {
    const char* encerramento;
    const char* cor;
  } casos[] = {{nullptr, ""}, {"2020-01-01", "red"}, {"2999-12-31", ""}};
  for (const auto& c : casos) {
    ExecutarSQLDireto("UPDATE ESTAB SET DATAENCERATIV = :D WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1",
                      TnParametros{}.Tipado("D", c.encerramento ? TnValor(*TnData::Ler(c.encerramento)) : TnValor(),
                                            TnTipoCampo::Date));
    auto& dm = Abrir<TnRuvDCEmpresaDissidio>("TnRuvDCEmpresaDissidio");
    ASSERT_EQ(dm.nClientDataSet().RecordCount(), 1);
    EXPECT_EQ(dm.CorDaLinha(0), c.cor) << (c.encerramento ? c.encerramento : "null");
    InstanciasDM(Contexto()).DestruirDM(&dm);
  }
}

// The form draws the process fields in one group and, from the change date
// on, the scope and figures of the raise in another.
TEST_P(SindDissidioTeste, GruposDoFormulario) {
  auto& dm = Dissidio();
  const std::string processo = "Dados do Processo";
  const std::string abrangencia = "Abrangência e Dados Financeiros";
  const std::pair<const char*, std::string> casos[] = {
      {"DESCRICAO", ""},          {"PROCESSO", processo},        {"PROCESSOANO", processo},
      {"VARAJCJ", processo},      {"DATAHOMOLOGACAO", ""},       {"DATAALTERACAO", abrangencia},
      {"DATABASECALC", abrangencia}, {"DIACONSIDERAR", abrangencia}, {"OBSERVACAO", abrangencia},
      {"COMPETINI", abrangencia}, {"COMPETFIM", abrangencia},    {"PERCAJUSTESAL", abrangencia},
      {"FORMAPGTO", abrangencia}};
  for (const auto& [campo, grupo] : casos) {
    const TnGrupoCampo& g = dm.GetDefinicao(campo).Grupo();
    EXPECT_EQ(g.legenda, grupo) << campo;
    EXPECT_EQ(g.tipo, TnTipoGrupoCampo::Quadro) << campo;
  }
}

// The cloud edition keeps a raise to its single instalment: no new row, no
// deletion, the percentage not typed; the desktop offers all three.
TEST_P(SindDissidioTeste, ParcelasNaNuvem) {
  for (const bool nuvem : {false, true}) {
    ModosHost(Contexto()).cloud = nuvem;
    auto& parcelas = Abrir<TnRuvDMSindDissidioParcela>("TnRuvDMSindDissidioParcela");
    EXPECT_EQ(parcelas.ActionHabilitada(TnDataSetAction::Insert), !nuvem) << nuvem;
    EXPECT_EQ(parcelas.ActionHabilitada(TnDataSetAction::Delete), !nuvem) << nuvem;
    if (nuvem) {
      EXPECT_FALSE(parcelas.EstadoCampo("PERCENTUAL").enabled);
      EXPECT_FALSE(parcelas.nClientDataSet().FieldByName("PERCENTUAL").Required);
    }
    InstanciasDM(Contexto()).DestruirDM(&parcelas);
  }
  ModosHost(Contexto()).cloud = false;
}

TAVIREL_NOS_DOIS_MOTORES(SindDissidioTeste);

}  // namespace nRuvDMSindDissidio_U_test
}  // namespace corvane
