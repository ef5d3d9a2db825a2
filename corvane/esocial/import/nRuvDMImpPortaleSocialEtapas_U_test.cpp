#include "nRuvDMImpPortaleSocialEtapas_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMImpPortaleSocialEtapas_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class ImpPortaleSocialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"IMPPORTALESOCIALETAPASMENSA", "IMPPORTALESOCIALETAPAS", "IMPPORTALESOCIALS1000",
              "IMPDADOSESOCIALETAPA"});
    SelecionarDemo();
  }
  void Etapa(int seq, int status) {
    Semear("IMPPORTALESOCIALETAPAS", {{"CODIGOEMPRESA", 1}, {"SEQ", seq}, {"CODIGOETAPA", 1}, {"STATUS", status}});
  }
  void Mensagem(int seq, int seqMensagem, const std::string& texto) {
    Semear("IMPPORTALESOCIALETAPASMENSA",
           {{"CODIGOEMPRESA", 1}, {"SEQ", seq}, {"SEQMENSAGEM", seqMensagem}, {"CODIGOETAPA", 1}, {"MENSAGEM", texto}});
  }
};

struct CasoClasse {
  const char* classe;
  const char* categoria;
  const char* caption;
  int tipo;
  const char* chave;
  bool menu;
};

const CasoClasse kClasses[] = {
    {"TnRuvDMImpPortaleSocialEEtapas", "01 Cadastros", "Status das Etapas da Importação de Dados do eSocial", 1,
     "CODIGOEMPRESA;SEQ", true},
    {"TnRuvDCImpPortaleSocialEtapas", "01 Cadastros", "Status das Etapas da Importação de Dados do eSocial", 2,
     "CODIGOEMPRESA;SEQ", true},
    {"TnRuvDMImpPortaleSocialEtapasMensa", "01 Cadastros", "Mensagens das Etapas da Importação de Dados do eSocial",
     1, "CODIGOEMPRESA;SEQ;SEQMENSAGEM", true},
    {"TnRuvDCImpPortaleSocialEtapasMensa", "01 Cadastros", "Mensagens das Etapas da Importação de Dados do eSocial",
     2, "CODIGOEMPRESA;SEQ;SEQMENSAGEM", true},
    {"TnRuvDMImpPortaleSocialS1000", "01 Cadastros", "Importação Portal esocial - Evento S-1000", 1,
     "CODIGOEMPRESA;SEQ;CODIGOETAPA;DATAINICIAL", true},
    {"TnRuvDCImpPortaleSocialS1000", "01 Cadastros", "Importação Portal esocial - Evento S-1000", 2,
     "CODIGOEMPRESA;SEQ;CODIGOETAPA;DATAINICIAL", true},
    {"TnRuvDMIMPPORTALESOCIALS1005", "01 Cadastros\\00 Consultas", "Importacao eSocial", 1,
     "CODIGOEMPRESA;DATAINICIAL;TIPOINSCRICAO;INSCRICAO;CODIGOETAPA;SEQ", true},
    {"TnRuvDCIMPPORTALESOCIALS1005", "01 Cadastros\\00 Consultas", "Importacao eSocial", 2,
     "CODIGOEMPRESA;DATAINICIAL;TIPOINSCRICAO;INSCRICAO;CODIGOETAPA;SEQ", true},
    {"TnRuvDMIMPPORTALESOCIALS1020", "01 Cadastros\\00 Consultas", "Importacao eSocial", 1,
     "CODIGOEMPRESA;SEQ;CODIGOETAPA;DATAINICIAL;CODIGOLOTACAO", true},
    {"TnRuvDCIMPPORTALESOCIALS1020", "01 Cadastros\\00 Consultas", "Importacao eSocial", 2,
     "CODIGOEMPRESA;SEQ;CODIGOETAPA;DATAINICIAL;CODIGOLOTACAO", true},
    {"TnRuvDMIMPPORTALESOCIALS1030", "01 Cadastros\\00 Consultas", "Importacao eSocial", 2,
     "CODIGOEMPRESA;SEQ;CODIGOETAPA;DATAINICIAL;CODIGOCARGO", true},
    {"TnRuvDCIMPPORTALESOCIALS1030", "01 Cadastros\\00 Consultas", "Importacao eSocial", 2,
     "CODIGOEMPRESA;DATAINICIAL;CODIGOCARGO;CODIGOETAPA;SEQ", true},
    {"TnRuvDMIMPPORTALESOCIALS1040", "01 Cadastros\\00 Consultas", "Importacao eSocial", 2,
     "CODIGOEMPRESA;SEQ;CODIGOETAPA;DATAINICIAL;CODIGOFUNCAO", true},
    {"TnRuvDCIMPPORTALESOCIALS1040", "01 Cadastros\\00 Consultas", "Importacao eSocial", 1,
     "CODIGOEMPRESA;SEQ;CODIGOETAPA;DATAINICIAL;CODIGOFUNCAO", true},
    {"TnRuvDMImpDadoseSocialEtapa", "01 Cadastros", "Cadastro Etapas Importação Dados eSocial", 1,
     "CODIGOEMPRESA;SEQ", false},
    {"TnRuvDCImpDadoseSocialEtapa", "01 Cadastros", "Consulta Etapas Importação Dados eSocial", 2,
     "CODIGOEMPRESA;SEQ", false},
    {"TnRuvDMImpDadoseSocialEtapaMensagem", "01 Cadastros", "Cadastro Etapas Importação Dados eSocial Mensagem", 1,
     "CODIGOEMPRESA;SEQ;SEQMENSAGEM", false},
    {"TnRuvDCImpDadoseSocialEtapaMensagem", "01 Cadastros", "Consulta Etapas Importação Dados eSocial Mensagem", 2,
     "CODIGOEMPRESA;SEQ;SEQMENSAGEM", false},
};

// Each class has its action only with the payroll module, in its branch
// and without rights; the four of the eSocial data import stay out of the
// menu and ask the selection for the company.
TEST_P(ImpPortaleSocialTeste, ClassesComCategoriaCaptionTipoEChave) {
  TnActionList folha, semFolha;
  for (const CasoClasse& c : kClasses) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    meta->GerarPrincAction(folha, {}, {kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    const TnAction* a = folha.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_FALSE(a->ControlaDireito());
    EXPECT_EQ(a->CriarMenu(), c.menu);
    EXPECT_EQ(meta->PegarTipoObjeto(), c.tipo);
    EXPECT_EQ(meta->PegarVerificaSelecao(), c.menu ? "" : "CodigoEmpresa");
    EXPECT_EQ(Abrir(c.classe).ChavePrimaria(), c.chave);
  }
  EXPECT_EQ(semFolha.Count(), 0u);
}

// The steps and their messages are only read; the status names its
// values, 5 as "Todos", and each step shows its own messages.
TEST_P(ImpPortaleSocialTeste, EtapasSoLeituraComMensagensDaEtapa) {
  Etapa(1, 4);
  Etapa(2, 5);
  Mensagem(1, 1, "Empregador importado");
  Mensagem(2, 1, "Falha no estabelecimento");
  Mensagem(2, 2, "Lotação sem FPAS");
  auto& dm = Abrir<TnRuvDMImpPortaleSocialEEtapas>("TnRuvDMImpPortaleSocialEEtapas");
  for (TnDataSetAction acao : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete})
    EXPECT_FALSE(dm.ActionHabilitada(acao));
  EXPECT_NE(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"SEQ", "1"}}, {{"STATUS", "3"}}); }), "");
  EXPECT_EQ(Linhas("SELECT SEQ, STATUS FROM IMPPORTALESOCIALETAPAS ORDER BY SEQ"), "1,4;2,5;");

  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("SEQ", TnValores{TnValor(2)}));
  EXPECT_EQ(dm.GetDefinicao("STATUS").NomesValores().LegendaDoValor(ds.FieldByName("STATUS").Valor().ComoString()),
            "Todos");
  const TnColunaBadge* badge = dm.Cartoes().ColunaBadge("STATUS");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->entrada, "STATUSIMPPORTALESOCIAL");

  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  auto& mensagens = dm.CriarDetalhe(dm.InfoDetalhes()[0]);
  EXPECT_FALSE(mensagens.ActionHabilitada(TnDataSetAction::Insert));
  auto textos = [&] {
    std::string t;
    TnClientDataSet& m = mensagens.nClientDataSet();
    for (m.First(); !m.Eof(); m.Next()) t += m.FieldByName("MENSAGEM").Valor().ComoString() + ";";
    return t;
  };
  EXPECT_EQ(textos(), "Falha no estabelecimento;Lotação sem FPAS;");
  ASSERT_TRUE(ds.Locate("SEQ", TnValores{TnValor(1)}));
  EXPECT_EQ(textos(), "Empregador importado;");
}

// The staged employer takes '1' or '0' in its yes/no columns, '1' when not
// typed, and shows only its identity and classification.
TEST_P(ImpPortaleSocialTeste, EmpregadorComSimNaoValidado) {
  auto& dm = Abrir("TnRuvDMImpPortaleSocialS1000");
  for (const char* campo : {"INSCRICAOFEDERAL", "RAZAOSOCIAL", "CLASSIFTRIB", "CODIGONATURJURID", "GRUPO"})
    EXPECT_TRUE(dm.EstadoCampo(campo).visible) << campo;
  for (const char* campo : {"INDCOOPERATIVA", "CPFCONTATO", "IDEVENTO", "DATAINICIAL"})
    EXPECT_FALSE(dm.EstadoCampo(campo).visible) << campo;
  const TnParesCampo linha = {{"CODIGOEMPRESA", "1"}, {"SEQ", "1"}, {"CODIGOETAPA", "1"},
                              {"DATAINICIAL", "01/01/2025"}, {"RAZAOSOCIAL", "Empresa Demo"}};
  TnParesCampo invalida = linha;
  invalida.push_back({"INDCOOPERATIVA", "7"});
  EXPECT_NE(Erro(dm, [&] { IncluirRegistro(dm, invalida); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPPORTALESOCIALS1000"), "0;");
  EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, linha); }), "");
  EXPECT_EQ(Linhas("SELECT INDCOOPERATIVA, INDCONSTRUTORA, REGISTROINFORMAT FROM IMPPORTALESOCIALS1000"), "1,1,1;");
}

TAVIREL_NOS_DOIS_MOTORES(ImpPortaleSocialTeste);

}  // namespace
}  // namespace nRuvDMImpPortaleSocialEtapas_U_test
}  // namespace corvane
