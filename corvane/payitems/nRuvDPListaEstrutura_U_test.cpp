#include "nRuvDPListaEstrutura_U.h"

#include <gtest/gtest.h>

#include "nRuvDMEvento_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPListaEstrutura_U_test {

using namespace fw;
namespace {

// A small catalogue of its own: the searches do not follow the delivered one.
class ListaEstruturaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"ESTRUTURA"});
    struct Linha {
      const char* codigo;
      int tipo;
      const char* descricao;
    };
    for (const Linha& l : {Linha{"01", 1, "Proventos"}, Linha{"01.01", 1, "Remuneração"},
                           Linha{"01.01.03", 1, "Adicional Noturno"}, Linha{"01.01.03.01", 2, "Adicional Noturno"},
                           Linha{"01.01.13", 1, "13º Salário"}, Linha{"01.01.13.01", 2, "13º Salário Adiantamento"},
                           Linha{"01.01.13.02", 2, "13º Salário"}, Linha{"01.01.13.03", 2, "13º Salário Médias"},
                           Linha{"01.01.14", 1, "Férias"}, Linha{"01.01.14.01", 2, "Férias"},
                           Linha{"01.01.14.02", 2, "1/3 Constitucional de Férias"}, Linha{"97", 1, "Pensões"},
                           Linha{"97.02.01", 2, "Pensão Alimentícia"}, Linha{"98.02.01", 2, "INSS"},
                           Linha{"99.01.01", 2, "Líquido"}, Linha{"99.01.02", 2, "Total de Proventos"},
                           Linha{"99.01.03", 2, "Total de Outros Proventos"}})
      Semear("ESTRUTURA", {{"CODIGOESTRUT", TnValor(std::string(l.codigo))},
                           {"TIPOCONTA", TnValor(static_cast<std::int16_t>(l.tipo))},
                           {"DESCRESTRUT", TnValor(std::string(l.descricao))}});
  }
};

std::string Juntar(const std::vector<std::string>& codigos) {
  std::string r;
  for (const std::string& c : codigos) r += c + ";";
  return r;
}

TEST_P(ListaEstruturaTeste, ProcuraPorDescricaoSemCaixaNemAcentoOuPorCodigo) {
  struct Caso {
    const char* selecao;
    const char* filtro;
    const char* tipo;
    const char* achadas;
  };
  for (const Caso& c : {Caso{kSelecaoAnaliticas, kTipoFiltroApelido, "NOTURNO", "01.01.03.01;"},
                        Caso{kSelecaoAnaliticas, kTipoFiltroApelido, "pensao", "97.02.01;"},
                        Caso{kSelecaoAnaliticas, kTipoFiltroApelido, "férias", "01.01.14.01;01.01.14.02;"},
                        Caso{kSelecaoAnaliticas, kTipoFiltroApelido, "proventos", "99.01.02;99.01.03;"},
                        Caso{kSelecaoTodas, kTipoFiltroApelido, "proventos", "01;99.01.02;99.01.03;"},
                        Caso{kSelecaoAnaliticas, kTipoFiltroApelido, "nada parecido", ""},
                        Caso{kSelecaoAnaliticas, kTipoFiltroCodigo, "01.01.03", "01.01.03.01;"},
                        Caso{kSelecaoAnaliticas, kTipoFiltroCodigo, "01.01.13", "01.01.13.01;01.01.13.02;01.01.13.03;"},
                        Caso{kSelecaoAnaliticas, kTipoFiltroCodigo, "99.01.01", "99.01.01;"},
                        Caso{kSelecaoAnaliticas, kTipoFiltroCodigo, "99.01.0", ""}})
    EXPECT_EQ(Juntar(ProcurarEstruturas(Contexto().Conexao(), c.selecao, c.filtro, c.tipo)), c.achadas)
        << c.selecao << " " << c.filtro << " " << c.tipo;
}

// A search gives the structure only when one matches; the registry refuses
// the others with its message and keeps what the field held.
TEST_P(ListaEstruturaTeste, EstruturaDigitadaComoTextoEAUnicaAchadaOuRecusada) {
  struct Caso {
    const char* digitado;
    const char* guardado;
  };
  for (const Caso& c : {Caso{"noturno", "01.01.03.01"}, Caso{"Pensão", "97.02.01"}, Caso{"1,1,3", "01.01.03.01"},
                        Caso{"férias", ""}, Caso{"1,1,13", ""}, Caso{"xyz", ""}}) {
    auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOESTRUT", "98.02.01");
    const std::string erro = Erro([&] { DigitarCampo(dm, "CODIGOESTRUT", c.digitado); });
    const std::string esperado = *c.guardado ? c.guardado : "98.02.01";
    EXPECT_EQ(erro, *c.guardado ? "" : std::string("CODIGOESTRUT: ") + kMsgNenhumaEstrutura) << c.digitado;
    EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOESTRUT").ComoString(), esperado) << c.digitado;
    dm.Cancelar();
  }
}

TAVIREL_NOS_DOIS_MOTORES(ListaEstruturaTeste);

}  // namespace
}  // namespace nRuvDPListaEstrutura_U_test
}  // namespace corvane
