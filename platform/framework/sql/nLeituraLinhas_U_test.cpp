#include "nLeituraLinhas_U.h"

#include <gtest/gtest.h>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTabelaClienteTeste_U.h"
#include "nDMConexao_U.h"

namespace fw {
namespace nLeituraLinhas_U_test {
namespace {

class LeituraLinhasTeste : public teste::TnTesteTabelaCliente {};

TEST_P(LeituraLinhasTeste, DecimaisVoltamExatosNaEscalaDaColuna) {
  Inserir(1, "x");
  struct Caso {
    const char* coluna;
    const char* valor;
    int escala;
  };
  for (const Caso& c : {Caso{"SALDO", "12345678901234.56", 2}, Caso{"SALDO", "-0.01", 2},
                        Caso{"TAXA", "0.005", 3}, Caso{"TAXA", "-123456.789", 3}, Caso{"SALDO", "0", 2}}) {
    SCOPED_TRACE(std::string(c.coluna) + " " + c.valor);
    Gravar(c.coluna, TnDecimal::DeTexto(c.valor));
    const TnValor lido = Coluna(c.coluna);
    ASSERT_EQ(lido.Tipo(), TnTipoCampo::FMTBCD);
    EXPECT_EQ(lido.ComoDecimal().ParaTexto(), TnDecimal::DeTexto(c.valor).Arredondar(c.escala).ParaTexto());
    EXPECT_EQ(lido.ComoDecimal().Escala(), c.escala);
  }
  auto ds = Conexao().Abrir("SELECT SALDO, TAXA FROM CLIENTE");
  EXPECT_EQ(ds->FieldByName("SALDO").Tipo(), (TnDefTipo{TnTipoCampo::FMTBCD, 0, 18, 2}));
  EXPECT_EQ(ds->FieldByName("TAXA").Tipo().escala, 3);
}

TEST_P(LeituraLinhasTeste, TextosComAcentosVoltamIguais) {
  const std::string acentos = "Ação Émile Ñandú ç";
  Inserir(1, acentos);
  EXPECT_EQ(Coluna("NOME").ComoString(), acentos);
  Gravar("OBS", acentos + "\nsegunda linha");
  EXPECT_EQ(Coluna("OBS").ComoString(), acentos + "\nsegunda linha");
  EXPECT_EQ(Conexao().Abrir("SELECT CODIGO FROM CLIENTE WHERE NOME = :N", {{"N", acentos}})->RecordCount(), 1);
  EXPECT_EQ(Conexao().Abrir("SELECT UPPER(NOME) FROM CLIENTE")->Valor(0, 0).ComoString(), "AÇÃO ÉMILE ÑANDÚ Ç");
}

TEST_P(LeituraLinhasTeste, TiposVoltamComoForamGravados) {
  Inserir(1, "x");
  const TnDataHora momento = TnDataHora::DeComponentes(2024, 2, 29, 13, 14, 15, 123);
  const TnBlob binario{std::string("\0\xff\x01z", 4)};
  struct Caso {
    const char* coluna;
    TnValor valor;
    TnTipoCampo tipo;
  };
  for (const Caso& c : {Caso{"ATIVO", "1", TnTipoCampo::String}, Caso{"NASCIMENTO", TnData::DeAnoMesDia(1899, 12, 30), TnTipoCampo::Date},
                        Caso{"NASCIMENTO", TnData::DeAnoMesDia(2024, 2, 29), TnTipoCampo::Date},
                        Caso{"ALTERADO", momento, TnTipoCampo::TimeStamp},
                        Caso{"ALTERADO", TnDataHora::DeComponentes(2024, 1, 2, 3, 4, 5), TnTipoCampo::TimeStamp},
                        Caso{"PEQUENO", std::int16_t{-32768}, TnTipoCampo::SmallInt},
                        Caso{"GRANDE", std::int64_t{9007199254740993}, TnTipoCampo::LargeInt},
                        Caso{"FOTO", binario, TnTipoCampo::Blob}, Caso{"FATOR", 0.1, TnTipoCampo::Float}}) {
    SCOPED_TRACE(c.coluna);
    Gravar(c.coluna, c.valor);
    const TnValor lido = Coluna(c.coluna);
    EXPECT_EQ(lido, c.valor);
    if (c.tipo != TnTipoCampo::String) {
      EXPECT_EQ(lido.Tipo(), c.tipo);
    }
    Gravar(c.coluna, TnValor());
    EXPECT_TRUE(Coluna(c.coluna).EhNulo());
  }
  // A prepared statement with a blob is used again, each time committed.
  for (const char* bytes : {"primeiro", "segundo, mais longo", ""}) {
    Gravar("FOTO", TnBlob{bytes});
    EXPECT_EQ(Coluna("FOTO"), TnValor(TnBlob{bytes}));
  }
}

TEST_P(LeituraLinhasTeste, CharFixoPerdeOsEspacosFinais) {
  Conexao().Executar("CREATE TABLE FIXO (C CHAR(5))");
  Conexao().Executar("INSERT INTO FIXO VALUES (:V)", {{"V", "ab"}});
  auto ds = Conexao().Abrir("SELECT C FROM FIXO");
  EXPECT_EQ(ds->Valor(0, 0).ComoString(), "ab");
  EXPECT_EQ(ds->Fields(0).Tipo(), (TnDefTipo{TnTipoCampo::FixedChar, 5}));
}

TEST_P(LeituraLinhasTeste, LimiteDeLinhasENomesEmMaiusculas) {
  for (int i = 1; i <= 5; ++i) Inserir(i, "n" + std::to_string(i));
  auto ds = Conexao().Abrir("SELECT codigo, nome AS apelido, nome FROM CLIENTE ORDER BY CODIGO", {}, 3);
  EXPECT_EQ(ds->RecordCount(), 3);
  EXPECT_EQ(ds->Fields(0).Nome(), "CODIGO");
  EXPECT_EQ(ds->Fields(1).Nome(), "APELIDO");
  EXPECT_EQ(ds->Fields(2).Nome(), "NOME");
}

TAVIREL_NOS_DOIS_MOTORES(LeituraLinhasTeste);

}  // namespace
}  // namespace nLeituraLinhas_U_test
}  // namespace fw
