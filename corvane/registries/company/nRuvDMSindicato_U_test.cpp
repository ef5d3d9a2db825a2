#include "nRuvDMSindicato_U.h"

#include <gtest/gtest.h>

#include "nAcoesMenuTeste_U.h"
#include "nRuvAcoesCadastro_U.h"
#include "nSindicatosTeste_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvDMSindicato_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

class SindicatoTeste : public teste::TnTesteSindicatos {
 protected:
  // A new union with what it requires, the given fields typed as a person does.
  std::string Incluir(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    TnParesCampo todos{{"NOMESIND", "Sindicato Teste"}, {"DATAINICIAL", "01/01/2025"}, {"SIGLASIND", "ST"}};
    todos.insert(todos.end(), campos.begin(), campos.end());
    return Erro(dm, [&] {
      Digitar(dm, todos);
      dm.Gravar();
    });
  }
};

TEST(CodigoEntidade, DozeOuQuinzeDigitosNaMascaraDoSeuTamanho) {
  struct Caso {
    const char* digitado;
    bool valido;
    const char* gravado;
  };
  const Caso casos[] = {
      {"123456789012", true, "123.456.78901.2"},
      {"123.456.78901.2", true, "123.456.78901.2"},
      {"123456789012345", true, "123.456.789.01234.5"},
      {"1234567890123", false, ""},
      {"12345678901", false, ""},
      {" . . ", true, " . . "},  // no digit: left as typed
  };
  for (const Caso& c : casos) {
    const TnCodigoEntidade r = FormatarCodigoEntidade(c.digitado);
    EXPECT_EQ(r.valido, c.valido) << c.digitado;
    if (c.valido) {
      EXPECT_EQ(r.texto, c.gravado) << c.digitado;
    }
  }
}

TEST(AbasSindicato, TituloLevaOIndiceComoAtalho) {
  EXPECT_EQ(TituloAbaSindicato(0), "Convenções ( &0 )");
  EXPECT_EQ(TituloAbaSindicato(6), "Prêmio Adicional do Comerciário ( &6 )");
  EXPECT_EQ(TituloAbaSindicato(8), "Férias Ampliadas ( &8 )");
}

TEST_P(SindicatoTeste, NovoSindicatoNumeraMascaraEGrava) {
  auto& dm = Abrir("TnRuvDMSindicato");
  EXPECT_EQ(Incluir(dm, {{"CODIGOENTID", "123456789012"}, {"INSCRFEDERAL", "11222333000181"}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, TIPOENTID, CODIGOENTID, INSCRFEDERAL, PATRONAL, TIPOALTERACAOESOCIAL "
                   "FROM SINDICATO"),
            "1,1,123.456.78901.2,11.222.333/0001-81,0,1;");
}

TEST_P(SindicatoTeste, CodigoEntidadeECNPJRecusadosNoCampo) {
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  const std::string cnpj = std::string("INSCRFEDERAL: ") + kMsgCNPJInvalido;
  const Caso casos[] = {
      {{{"CODIGOENTID", "1234567890123"}, {"INSCRFEDERAL", "11222333000181"}},
       std::string("CODIGOENTID: ") + kMsgCodigoEntidadeInvalido},
      {{{"INSCRFEDERAL", "11222333000182"}}, cnpj},   // refused as it is left
      {{{"INSCRFEDERAL", "11.111.111/1111-11"}}, cnpj},
      {{{"INSCRFEDERAL", ""}}, "INSCRFEDERAL: O campo CNPJ é obrigatório"},  // passes the field, not the save
      {{{"CODIGOENTID", " . "}, {"INSCRFEDERAL", "11222333000181"}}, ""},
  };
  auto& dm = Abrir("TnRuvDMSindicato");
  for (const Caso& c : casos) EXPECT_EQ(Incluir(dm, c.campos), c.erro) << (c.campos.empty() ? "" : c.campos[0].second);
  EXPECT_EQ(Linhas("SELECT CODIGOENTID FROM SINDICATO"), " . ;");
}

// The warning says the union's data go: they do, with the union's row, and
// nothing of another union does.
TEST_P(SindicatoTeste, ExcluirAvisaELevaOsDadosDoSindicato) {
  Sindicato(1);
  Sindicato(2);
  for (int s : {1, 2}) {
    Semear("SINDICATOEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOSIND", s}});
    Semear("SINDNORMATIVO", {{"CODIGOSINDDISSIDIO", 0}, {"CODIGOSIND", s}, {"DATAINICIAL", Data("01/01/2025")},
                             {"DATAEFEITO", Data("01/01/2025")}});
    Semear("NORMATIVODET", {{"CODIGOSINDDISSIDIO", 0}, {"CODIGOSIND", s}, {"DATAINICIAL", Data("01/01/2025")},
                            {"SEQ", 1}});
    Semear("SINDAVISO", {{"CODIGOSIND", s}, {"SEQ", 1}});
    Semear("SINDSELECAO", {{"CODIGOSIND", s}, {"CODIGOSELECAO", 1}, {"SEQ", 1},
                           {"COMPETINICIAL", Data("01/01/2025")}, {"COMPETFINAL", Data("01/12/2025")}});
    Semear("SINDEXCECAOMEDIA", {{"CODIGOSIND", s}, {"SEQEXCECAOMEDIA", 1}});
    Semear("SINDEXCECAOMEDIADET", {{"CODIGOSIND", s}, {"SEQEXCECAOMEDIA", 1}, {"SEQ", 1}});
    Semear("SINDEXCECAOMEDIAEVENTO", {{"CODIGOSIND", s}, {"SEQEXCECAOMEDIA", 1}, {"CODIGOEVENTO", 10}});
    Semear("SINDCONVENCAO", {{"CODIGOSIND", s}, {"DATAINICIAL", Data("01/01/2025")}});
    Semear("SINDFERIASAMPLIADA", {{"CODIGOSIND", s}, {"DATAINICIAL", Data("01/01/2025")}});
  }
  const char* restantes =
      "SELECT 'A', CODIGOSIND FROM SINDICATOEMPRESA UNION ALL SELECT 'B', CODIGOSIND FROM SINDNORMATIVO "
      "UNION ALL SELECT 'C', CODIGOSIND FROM NORMATIVODET UNION ALL SELECT 'D', CODIGOSIND FROM SINDAVISO "
      "UNION ALL SELECT 'E', CODIGOSIND FROM SINDSELECAO UNION ALL SELECT 'F', CODIGOSIND FROM SINDEXCECAOMEDIA "
      "UNION ALL SELECT 'G', CODIGOSIND FROM SINDEXCECAOMEDIADET "
      "UNION ALL SELECT 'H', CODIGOSIND FROM SINDEXCECAOMEDIAEVENTO "
      "UNION ALL SELECT 'I', CODIGOSIND FROM SINDCONVENCAO UNION ALL SELECT 'J', CODIGOSIND FROM SINDFERIASAMPLIADA "
      "ORDER BY 1, 2";
  const std::string antes = Linhas(restantes);
  auto& dm = Abrir("TnRuvDMSindicato");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOSIND", {1}));
  {
    auto& roteiro = Responder({"Cancelar"});
    EXPECT_EQ(Erro([&] { ds.Delete(); }), kCancelado);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgExcluirSindicato);
    EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"OK", "Cancelar"}));
  }
  EXPECT_EQ(Linhas(restantes), antes);
  Responder({"OK"});
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOSIND FROM SINDICATO"), "2;");
  EXPECT_EQ(Linhas(restantes), "A,2;B,2;C,2;D,2;E,2;F,2;G,2;H,2;I,2;J,2;");
}

TEST_P(SindicatoTeste, Sindicato9999SeAlteraMasNaoSeExclui) {
  Sindicato(kSindicatoFixo);
  auto& dm = Abrir("TnRuvDMSindicato");
  TnClientDataSet& ds = dm.nClientDataSet();
  Responder();  // no question is asked
  EXPECT_EQ(Erro([&] { ds.Delete(); }), kMsgSindicato9999);
  EXPECT_EQ(Erro(dm, [&] {
              DigitarCampo(dm, "NOMESIND", "Outro nome");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, NOMESIND FROM SINDICATO"), "9999,Outro nome;");
}

// A stand-in for the tabs' modules of other parts.
class TnAbaSindicatoTeste : public TnDMClientDataSet {};
constexpr TnFatosClasse kFatosAbaConvencao{.tabela = "SINDCONVENCAO"};
constexpr TnFatosClasse kFatosAbaContrib{.tabela = "SINDCONTRIB"};

TEST_P(SindicatoTeste, AbasDasClassesRegistradasSomemNoSindicatoPatronal) {
  Sindicato(1);
  Sindicato(2, "Patronal", "1");
  auto& semAbas = Abrir("TnRuvDMSindicato");
  // Of the tabs' classes only the extended vacations' is registered here.
  ASSERT_EQ(semAbas.InfoDetalhes().size(), 1u);
  EXPECT_EQ(semAbas.InfoDetalhes()[0].classe, "TnRuvDMFeriasAmpliada");
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMSindicato");

  const TnMetaClasseDe<TnAbaSindicatoTeste> convencao("TnRuvDMSindConvencao", &kFatosAbaConvencao);
  const TnMetaClasseDe<TnAbaSindicatoTeste> contrib("TnRuvDMSindContrib", &kFatosAbaContrib);
  nRegisterClass(convencao);
  nRegisterClass(contrib);
  auto& dm = Abrir<TnRuvDMSindicato>("TnRuvDMSindicato");
  std::vector<std::string> abas;
  for (const TnInfoDetalhe& d : dm.InfoDetalhes()) abas.push_back(d.classe + "/" + d.nome + "/" + d.titulo);
  EXPECT_EQ(abas, (std::vector<std::string>{
                      "TnRuvDMSindConvencao/0/Convenções ( &0 )",
                      "TnRuvDMSindContrib/1/Contribuição Sindical ( &1 )",
                      "TnRuvDMSindContrib/2/Taxa Assistencial ( &2 )",
                      "TnRuvDMSindContrib/3/Custeio Confederativo ( &3 )",
                      "TnRuvDMSindContrib/4/Mensalidade Sindical ( &4 )",
                      "TnRuvDMSindContrib/5/Reversão Salarial ( &5 )",
                      "TnRuvDMSindContrib/6/Prêmio Adicional do Comerciário ( &6 )",
                      "TnRuvDMFeriasAmpliada/8/Férias Ampliadas ( &8 )"}));
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOSIND", {1}));
  EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes().front()));
  EXPECT_TRUE(dm.EstadoCampo("TIPOALTERACAOESOCIAL").enabled);
  ds.Edit();
  ds.FieldByName("PATRONAL").DefinirValor("1");
  EXPECT_FALSE(dm.DetalheVisivel(dm.InfoDetalhes().front()));
  EXPECT_FALSE(dm.EstadoCampo("TIPOALTERACAOESOCIAL").enabled);
  ds.FieldByName("PATRONAL").DefinirValor("0");
  EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes().back()));
  EXPECT_TRUE(dm.EstadoCampo("TIPOALTERACAOESOCIAL").enabled);
  ds.Cancel();
  // Moving to the employer union hides them, back to the labour union shows them.
  ASSERT_TRUE(ds.Locate("CODIGOSIND", {2}));
  EXPECT_FALSE(dm.DetalheVisivel(dm.InfoDetalhes().front()));
  EXPECT_FALSE(dm.EstadoCampo("TIPOALTERACAOESOCIAL").enabled);
  ASSERT_TRUE(ds.Locate("CODIGOSIND", {1}));
  EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes().front()));
  EXPECT_TRUE(dm.EstadoCampo("TIPOALTERACAOESOCIAL").enabled);
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMSindicato");
  nUnRegisterClass(contrib);
  nUnRegisterClass(convencao);
}

TEST_P(SindicatoTeste, CopiaDaEmpresaRecusaEmpresaForaDaFaixaEFiltraOsSindicatos) {
  Sindicato(1);
  Sindicato(2);
  SelecionarDemo();
  auto& dm = Abrir("TnRuvDMSindicatoEmpresa");
  for (const char* empresa : {"0", "10000"})
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOEMPRESA", empresa}, {"CODIGOSIND", "1"}}); }),
              std::string("CODIGOEMPRESA: ") + kMsgCodigoEmpresaInvalido)
        << empresa;
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOSIND", "3"}}); }).rfind("CODIGOSIND: ", 0), 0u);  // no union 3
  std::string filtro;
  FiltrarSindicatoDaEmpresa(dm.nClientDataSet().FieldByName("CODIGOSIND"), filtro);
  EXPECT_EQ(filtro, "");  // a company without copies offers every union
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOSIND", "2"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOSIND FROM SINDICATOEMPRESA"), "1,2;");
  FiltrarSindicatoDaEmpresa(dm.nClientDataSet().FieldByName("CODIGOSIND"), filtro);
  EXPECT_EQ(filtro, "CODIGOSIND IN (2)");
  filtro = "NOMESIND = 'x'";
  FiltrarSindicatoDaEmpresa(dm.nClientDataSet().FieldByName("CODIGOEMPRESA"), filtro);
  EXPECT_EQ(filtro, "NOMESIND = 'x'");  // another field is left alone
}

TEST(SindicatosMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({
      {"TnRuvDMSindicato", "01 Cadastros\\040 Sindicatos", "Sindicatos", 10, true, ""},
      {"TnRuvDMSindicatoEmpresa", "01 Cadastros\\130 Específicos Empresa", "Sindicato por Empresa", 110, true, ""},
      {"TnRuvDCSindicatoEmpresa", "01 Cadastros\\00 Consultas", "Sindicato por Empresa", 1, false, ""},
      {"TnRuvDMSindNormativo", "01 Cadastros\\040 Sindicatos", "Normativos", 30, true, ""},
      {"TnRuvDCSindNormativo", "00 Áreas de Trabalho\\01 Cadastro do Dissídio", "Consulta do Normativo", 20, false,
       ""},
      {"TnRuvDMNormativoDet", "00 Áreas de Trabalho\\01 Dissídio\\01 Cadastro do Dissídio",
       "Cadastro de Detalhes do Salário Normativo", 0, true, "actTnRuvDMSindNormativo"},
      {"TnRuvDCNormativoDet", "00 Áreas de Trabalho\\01 Cadastro do Dissídio",
       "Consulta de Detalhes do Salário Normativo", 0, false, ""},
      {"TnRuvDMSindSelecao", "01 Cadastros\\040 Sindicatos", "Seleções do sindicato", 40, true, ""},
      {"TnRuvDCSindSelecao", "01 Cadastros\\00 Consultas\\040 Sindicatos", "Sindicato / Seleção", 30, false, ""},
      {"TnRuvDMSindAviso", "01 Cadastros\\040 Sindicatos", "Aviso Indenizado/Reavido", 85, true, ""},
      {"TnRuvDCSindAviso", "01 Cadastros\\00 Consultas\\040 Sindicatos", "Aviso Indenizado/Reavido", 0, false, ""},
      {"TnRuvDMSindExcecaoMedia", "01 Cadastros\\040 Sindicatos", "Exceção Média", 70, true, ""},
      {"TnRuvDCSindExcecaoMedia", "01 Cadastros\\00 Consultas\\040 Sindicatos", "Exceção Média", 0, false, ""},
      {"TnRuvDMSindExcecaoMediaDet", "01 Cadastros", "Exceção Média Detalhamento", 131, true,
       "actTnRuvDMSindExcecaoMedia"},
      {"TnRuvDCSindExcecaoMediaDet", "01 Cadastros\\00 Consultas", "Exceção Média Detalhamento", 9, false, ""},
      {"TnRuvDMSindExcecaoMediaEvento", "01 Cadastros", "Exceção Média Detalhamento Evento", 131, true,
       "actTnRuvDMSindExcecaoMedia"},
      {"TnRuvDCSindExcecaoMediaEvento", "01 Cadastros\\00 Consultas", "Exceção Média Detalhamento Evento", 9, false,
       ""},
  });
}

TAVIREL_NOS_DOIS_MOTORES(SindicatoTeste);

}  // namespace
}  // namespace nRuvDMSindicato_U_test
}  // namespace corvane
