#include "nRuvDPGravarEdicaoEventoHistorico_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nIncidenciasESocial_U.h"

namespace corvane {
namespace nRuvDPGravarEdicaoEventoHistorico_U_test {

using namespace fw;
namespace {

// The demo's pay item 100 starts with its single 01/01/1900 version.
class GravarEdicaoEventoHistoricoTeste : public fw::teste::TnTesteModulo {
 protected:
  // The item's new values as the registry gives them, with the motive and dates.
  static TnParamsVersaoEvento Parametros(const char* motivo, const char* dataHistorico = "",
                                         const char* inicioVigencia = "", const char* cp = "12") {
    return {{"CODIGOEVENTO", "100"},
            {"PEVENTOMOTIVOALTERACAO", motivo},
            {"DATAHISTORICO", dataHistorico},
            {"PDATAINICIALVIGENCIA", inicioVigencia},
            {"PDESCREVENTO", "Gratificação nova"},
            {"PTIPOEVENTO", "1"},
            {"PCODIGOEVENTOESOCIAL", "1000"},
            {"PINCIDESOCIALCP", cp},
            {"PINCIDESOCIALIRRF", "11"},
            {"PINCIDESOCIALFGTS", "11"},
            {"PINCIDESOCIALCONTRSIND", ""},
            {"PCODIGOEVENTOESOCIALDOMESTMEI", ""},
            {"PDATAHORALCTO", "15/03/2025 10:00:00"},
            {"PCODIGOUSUARIO", "3"},
            {"PALTERACAOESOCIAL", "1"},
            {"PTETOREMUN", "0"},
            {"CODINCPISPASEP", "11"}};
  }
  void Versao(const char* data, int sequencia) {
    Semear("EVENTOHISTORICO", {{"CODIGOEVENTO", TnValor(std::int16_t{100})},
                               {"DATAINICIAL", TnValor(fw::teste::Data(data))},
                               {"SEQUENCIA", TnValor(static_cast<std::int16_t>(sequencia))},
                               {"DESCREVENTO", TnValor("Gratificação")},
                               {"EVENTOMOTIVOALTERACAO", TnValor("3")}});
  }
  static std::string Gravar(const TnParamsVersaoEvento& p) { return Erro([&] { GravarEdicaoEventoHistorico(p); }); }
  std::string Versoes() {
    return Linhas("SELECT DATAINICIAL, SEQUENCIA, DESCREVENTO, INCIDESOCIALCP, CODINCPISPASEP, TIPOALTERACAOESOCIAL, "
                  "EVENTOMOTIVOALTERACAO, ALTERACAOESOCIAL FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100 "
                  "ORDER BY DATAINICIAL, SEQUENCIA");
  }
};

// With only the first version there is no date to choose: that version,
// the item's highest sequence, is corrected in place.
TEST_P(GravarEdicaoEventoHistoricoTeste, RevisaoSoComAPrimeiraVersaoCorrigeANoLugar) {
  auto& processo = Abrir<TnRuvDPGravarEdicaoEventoHistorico>("TnRuvDPGravarEdicaoEventoHistorico");
  processo.SetControlValues("CODIGOEVENTO", "100");
  processo.SetControlValues("PEVENTOMOTIVOALTERACAO", "Revisão Incidências");
  EXPECT_FALSE(processo.Param("DATAHISTORICO").Enabled());
  EXPECT_FALSE(processo.Param("PDATAINICIALVIGENCIA").Enabled());
  EXPECT_EQ(Gravar(Parametros("2", "01/03/2025")), "");
  EXPECT_EQ(Versoes(), "01/01/1900,1,Gratificação nova,12,11,3,2,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOESOCIAL, INCIDESOCIALCONTRSIND, CODIGOEVENTOESOCIALDOMESTMEI, TETOREMUN "
                   "FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100"),
            "1000,0,,0;");
}

// A revision of the latest start with the highest sequence corrects it; any
// other start adds a version; a legal change always adds one, stored as a
// revision when it starts on the latest start. Blanks are no eSocial change.
TEST_P(GravarEdicaoEventoHistoricoTeste, MotivoEDataDecidemAVersao) {
  Versao("01/03/2025", 2);
  struct Caso {
    const char* motivo;
    const char* dataHistorico;
    const char* inicio;
    const char* alteracao;
    const char* chave;  // the row written: DATAINICIAL (ISO) and SEQUENCIA
    const char* linha;  // its values
  };
  for (const Caso& c : {Caso{"2", "01/03/2025", "", "1", "'2025-03-01' AND SEQUENCIA = 2", "Gratificação nova,12,11,3,2,1;"},
                        Caso{"2", "01/01/1900", "", "   ", "'1900-01-01' AND SEQUENCIA = 3", "Gratificação nova,12,11,3,2,0;"},
                        Caso{"3", "", "03/2025", "", "'2025-03-01' AND SEQUENCIA = 4", "Gratificação nova,12,11,2,2,0;"},
                        Caso{"3", "", "01/05/2025", "1", "'2025-05-01' AND SEQUENCIA = 5", "Gratificação nova,12,11,2,3,1;"},
                        Caso{"3", "", "02/2025", "1", "'2025-02-01' AND SEQUENCIA = 6", "Gratificação nova,12,11,2,3,1;"}}) {
    TnParamsVersaoEvento p = Parametros(c.motivo, c.dataHistorico, c.inicio);
    p["PALTERACAOESOCIAL"] = c.alteracao;
    EXPECT_EQ(Gravar(p), "") << c.chave;
    EXPECT_EQ(Linhas(std::string("SELECT DESCREVENTO, INCIDESOCIALCP, CODINCPISPASEP, TIPOALTERACAOESOCIAL, "
                                 "EVENTOMOTIVOALTERACAO, ALTERACAOESOCIAL FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100 "
                                 "AND DATAINICIAL = ") +
                     c.chave),
              c.linha)
        << c.chave;
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100"), "6;");
}

TEST_P(GravarEdicaoEventoHistoricoTeste, MotivoEDatasFaltandoOuForaDaListaSaoRecusados) {
  Versao("01/03/2025", 2);
  const std::string antes = Versoes();
  struct Caso {
    TnParamsVersaoEvento p;
    std::string erro;
  };
  TnParamsVersaoEvento semEvento = Parametros("3", "", "04/2025");
  semEvento.erase("CODIGOEVENTO");
  for (const Caso& c :
       {Caso{Parametros(""), "O campo Motivo Alteração é obrigatório"},
        Caso{Parametros("1", "", "04/2025"), "O valor 1 não é válido para o campo Motivo Alteração"},
        Caso{Parametros("2"), "O campo Data Inicial Vigência é obrigatório"},
        Caso{Parametros("2", "01/02/2025"), "O valor 01/02/2025 não é válido para o campo Data Inicial Vigência"},
        Caso{Parametros("3"), "O campo Competência Inicial Vigência é obrigatório"},
        Caso{Parametros("3", "", "13/2025"), "O valor 13/2025 não é válido para o campo Competência Inicial Vigência"},
        Caso{semEvento, kMsgCodigoEventoVazio},
        Caso{Parametros("3", "", "04/2025", "15"), std::string("INCIDESOCIALCP: ") + payroll::kMsgIncidenciaCP15e16}})
    EXPECT_EQ(Gravar(c.p), c.erro) << c.erro;
  EXPECT_EQ(Versoes(), antes);
}

// The version is part of the caller's save: a failure after it undoes it.
TEST_P(GravarEdicaoEventoHistoricoTeste, VersaoNaTransacaoDoChamador) {
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.StartTransaction(1);
  EXPECT_EQ(Gravar(Parametros("3", "", "04/2025")), "");
  EXPECT_TRUE(conexao.InTransaction(1));
  conexao.RollBack(1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100"), "1;");
}

// The command line's way: the parameters by alias, then the run.
TEST_P(GravarEdicaoEventoHistoricoTeste, ProcessoPorParametrosEExecucao) {
  Versao("01/03/2025", 2);
  auto& processo = Abrir<TnRuvDPGravarEdicaoEventoHistorico>("TnRuvDPGravarEdicaoEventoHistorico");
  EXPECT_EQ(processo.CaptionExecutar(), "Salvar");
  TnParesCampo pares;
  for (const auto& [alias, texto] : Parametros("2", "01/01/1900")) pares.emplace_back(alias, texto);
  EXPECT_TRUE(ExecutarProcesso(processo, pares));
  EXPECT_EQ(processo.Param("DATAHISTORICO").NomesValores().Escrever(";"), "01/03/2025=01/03/2025;01/01/1900=01/01/1900");
  EXPECT_TRUE(processo.Param("DATAHISTORICO").Required());
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, SEQUENCIA, TIPOALTERACAOESOCIAL FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100 "
                   "AND SEQUENCIA = 3"),
            "01/01/1900,3,3;");
  // A legal change asks for the competence, not a version.
  processo.SetControlValues("PEVENTOMOTIVOALTERACAO", "3");
  EXPECT_FALSE(processo.Param("DATAHISTORICO").Enabled());
  EXPECT_TRUE(processo.Param("PDATAINICIALVIGENCIA").Required());
  processo.SetControlValues("PDATAINICIALVIGENCIA", "");
  EXPECT_EQ(Erro([&] { processo.ExecutarProcesso(); }), "O campo Competência Inicial Vigência é obrigatório");
  processo.SetControlValues("PDATAINICIALVIGENCIA", "06/2025");
  EXPECT_TRUE(processo.ExecutarProcesso());
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, SEQUENCIA, EVENTOMOTIVOALTERACAO FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100 "
                   "AND SEQUENCIA = 4"),
            "01/06/2025,4,3;");
}

TEST_P(GravarEdicaoEventoHistoricoTeste, PrimeiraVersaoSoSemVersaoEExclusaoDoHistorico) {
  const std::map<std::string, TnValor> valores{{"DESCREVENTO", TnValor("Prêmio")},
                                               {"TIPOEVENTO", TnValor(std::int16_t{1})},
                                               {"INCIDESOCIALCP", TnValor("11")},
                                               {"TETOREMUN", TnValor("1")},
                                               {"CODINCPISPASEP", TnValor("12")}};
  GravarPrimeiroHistoricoEvento(100, valores);
  EXPECT_EQ(Linhas("SELECT DESCREVENTO, SEQUENCIA FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100"), "Gratificação,1;");

  Semear("EVENTO", {{"CODIGOEVENTO", TnValor(std::int16_t{101})}, {"DESCREVENTO", TnValor("Prêmio")}});
  GravarPrimeiroHistoricoEvento(101, valores);
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, SEQUENCIA, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, "
                   "INCIDESOCIALIRRF, TETOREMUN, CODINCPISPASEP, TIPOALTERACAOESOCIAL, EVENTOMOTIVOALTERACAO, "
                   "ALTERACAOESOCIAL FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 101"),
            "01/01/1900,1,Prêmio,1,0,11,0,1,12,0,1,0;");

  ExcluirHistoricoEvento(101);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO IN (100, 101)"), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(GravarEdicaoEventoHistoricoTeste);

}  // namespace
}  // namespace nRuvDPGravarEdicaoEventoHistorico_U_test
}  // namespace corvane
