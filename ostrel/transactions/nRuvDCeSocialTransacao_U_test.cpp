#include "nRuvDCeSocialTransacao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvDCeSocialTransacao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using namespace fw;

class TransacoesConsultaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALTRANSACAORETORNO", "ESOCIALXML", "ESOCIALTRANSACAO"});
    Empresa(1);
    struct Linha {
      int empresa;
      std::int64_t codigo;
      int escrituracao;
      const char* evento;
    };
    for (const Linha& l : {Linha{1, 11, 1, "S-1000"}, Linha{1, 12, 2, "R-1000"}, Linha{1, 13, 3, "S-1200"},
                           Linha{2, 21, 1, "S-1000"}, Linha{2, 22, 2, "R-2010"}})
      Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", l.empresa},
                                  {"CODIGOESOCIALTRANSACAO", l.codigo},
                                  {"ESCRITURACAO", l.escrituracao},
                                  {"EVENTO", std::string(l.evento)},
                                  {"STATUS", 0}});
  }
  // The selection is the payroll library's: the company as it publishes it.
  void Empresa(int codigo) {
    Contexto().SetarValorExternalVar("gCodigoEmpresa", std::to_string(codigo));
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", std::to_string(codigo));
  }
  // The codes the lookup lists, in its order.
  std::vector<std::int64_t> Codigos(const char* classe) {
    auto& dm = dynamic_cast<TnDMClientDataSet&>(InstanciasDM(Contexto()).CriarDMNovo(classe));
    std::vector<std::int64_t> codigos;
    fw::TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) codigos.push_back(ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64());
    fw::DestruirDM(&dm);
    return codigos;
  }
};

// eSocial's lookup lists the domestic employer's transactions too; the
// selected company's only.
TEST_P(TransacoesConsultaTeste, CadaEscrituracaoListaAsSuas) {
  EXPECT_EQ(Codigos("TnRuvDCeSocialTransacao"), (std::vector<std::int64_t>{11, 13}));
  EXPECT_EQ(Codigos("TnRuvDCEFDReinfTransacao"), (std::vector<std::int64_t>{12}));
  Empresa(2);
  EXPECT_EQ(Codigos("TnRuvDCeSocialTransacao"), (std::vector<std::int64_t>{21}));
  EXPECT_EQ(Codigos("TnRuvDCEFDReinfTransacao"), (std::vector<std::int64_t>{22}));
}

TEST_P(TransacoesConsultaTeste, GradeEMenu) {
  for (const char* classe : {"TnRuvDCeSocialTransacao", "TnRuvDCEFDReinfTransacao"}) {
    SCOPED_TRACE(classe);
    const bool reinf = std::string(classe) == "TnRuvDCEFDReinfTransacao";
    auto& dm = ConferirFatos({classe, reinf ? "03 Consultas" : "01 Cadastros\\00 Consultas\\03 Consultas",
                              reinf ? "Transações - Reinf" : "Transações - eSocial", 9,
                              fw::TnDireitoClasse::NaoControlado, 2, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"});
    fw::TnClientDataSet& ds = dm.nClientDataSet();
    struct Coluna {
      const char* campo;
      const char* legenda;
      bool visivel;
    };
    for (const Coluna& c : {Coluna{"ESCRITURACAO", "Escrituração", false}, Coluna{"DATA", "Data Geração", true},
                            Coluna{"EVENTO", " Evento", true}, Coluna{"STATUS", "Situação do Evento", true},
                            Coluna{"ORIGEMTRANSACAO", "Origem da Transação", false},
                            Coluna{"ORIGEMDADO", "Origem Dado", true},
                            Coluna{"DATAINICIALENVIO", "Data/Hora Início Envio", false},
                            Coluna{"TIPOENVIO", nullptr, false}, Coluna{"EVENTOLOTE", nullptr, false},
                            Coluna{"CODIGOESOCIALTRANSACAOPRECED", nullptr, false},
                            Coluna{"NOMEARQIMPORTACAO", "Nome do Arquivo Importado", false}}) {
      SCOPED_TRACE(c.campo);
      const fw::TnField& f = ds.FieldByName(c.campo);
      if (c.legenda) EXPECT_EQ(f.DisplayLabel, c.legenda);
      EXPECT_EQ(f.Visible, c.visivel);
    }
    for (const char* campo : {"DATAENVIO", "DATAHORALCTO", "DATARETORNO"})
      EXPECT_EQ(ds.FieldByName(campo).DisplayFormat, "dd/mm/yyyy h:nn:ss") << campo;
    EXPECT_TRUE(ds.FieldByName("ORIGEMDADO").ReadOnly);
    EXPECT_FALSE(dm.ActionHabilitada(fw::TnDataSetAction::Insert));
  }
}

// Each action exists only beside the product modules it serves; the XML
// editor and its twin have one for their rights and open by class name only.
TEST_P(TransacoesConsultaTeste, AcoesDeMenuPorModuloDoHost) {
  struct Caso {
    const char* classe;
    fw::TnModulos rodando;
    const char* categoria;  // null: no action
    const char* caption;
    int ordem;
    bool controlaDireito;
    bool menu;
  };
  const char* kConsultaESocial = "01 Cadastros\\00 Consultas\\03 Consultas";
  const Caso casos[] = {
      {"TnRuvDCeSocialTransacao", {fw::kModuloFolha}, kConsultaESocial, "Transações - eSocial", 9, false, true},
      {"TnRuvDCeSocialTransacao", {fw::kModuloFiscal}, kConsultaESocial, "Transações - eSocial", 9, false, true},
      {"TnRuvDCeSocialTransacao", {9}, nullptr},
      {"TnRuvDCEFDReinfTransacao", {fw::kModuloFiscal}, "03 Consultas", "Transações - Reinf", 9, false, true},
      {"TnRuvDPEFDReinfIncluirReciboCloud", {fw::kModuloFolha}, "02 Movimentos", "Incluir Recibos", 0, false, true},
      {"TnRuvDPEFDReinfIncluirReciboCloud", {fw::kModuloFiscal}, "02 Movimentos", "Incluir Recibos", 0, false, true},
      {"TnRuvDMeSocialXML", {fw::kModuloFiscal}, "01 Cadastros", "XML da Transação", 150, true, false},
      {"TnRuvDCeSocialXML", {fw::kModuloFolha}, "01 Cadastros\\00 Consultas", "Xml da Transação", 131, false, false},
      {"TnRuvDCeSocialXML", {fw::kModuloFiscal}, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(*c.rodando.begin()));
    const fw::TnMetaClasse* meta = fw::nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    fw::TnActionList lista;
    meta->GerarPrincAction(lista, {}, c.rodando);
    const fw::TnAction* a = lista.FindAction(std::string("act") + c.classe);
    if (!c.categoria) {
      EXPECT_EQ(a, nullptr);
      continue;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->ControlaDireito(), c.controlaDireito);
    EXPECT_EQ(a->CriarMenu(), c.menu);
  }
}

TAVIREL_NOS_DOIS_MOTORES(TransacoesConsultaTeste);

}  // namespace
}  // namespace nRuvDCeSocialTransacao_U_test
}  // namespace ostrel
