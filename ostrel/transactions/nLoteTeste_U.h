#pragma once
// The tests' lot: the transaction tables on both engines, two occurrence
// codes with a status of their own (140 gives 3, 500 gives 10), the lot row
// kLote and its events kLote + n, sent (status 7) with the Id Id(n).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace ostrel {

inline constexpr std::int64_t kLote = 1000;
inline constexpr const char* kProtocolo = "1.2.202405.0000000000000000001";
inline constexpr const char* kRecibo1 = "1.2.0000000000000000001";
inline constexpr const char* kRecibo2 = "1.2.0000000000000000002";

inline std::string Id(int n) { return "ID11234567800000020240506070809" + std::to_string(10000 + n); }

// The same answer with a prefix on every element and indentation between them.
inline std::string ComPrefixoEEspacos(const std::string& xml) {
  std::string r;
  for (std::size_t i = 0; i < xml.size(); ++i) {
    if (xml[i] == '<' && i + 1 < xml.size() && xml[i + 1] == '/') {
      r += "</p:";
      ++i;
    } else if (xml[i] == '<' && i + 1 < xml.size() && xml[i + 1] != '?') {
      r += "<p:";
    } else if (xml.compare(i, 6, "xmlns=") == 0) {
      r += "xmlns:p=";
      i += 5;
    } else if (xml[i] == '>' && i + 1 < xml.size() && xml[i + 1] == '<') {
      r += ">\n    ";
    } else {
      r += xml[i];
    }
  }
  return r;
}

// A transaction's status and receipt, as the lot's steps left them.
inline int StatusTransacaoTeste(fw::TnDMConexao& conexao, std::int64_t codigo) {
  return conexao.Abrir("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = :T", {{"T", codigo}})
      ->Fields(0)
      .Valor()
      .ComoInteger();
}
inline std::string ReciboTransacaoTeste(fw::TnDMConexao& conexao, std::int64_t codigo) {
  return conexao.Abrir("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = :T", {{"T", codigo}})
      ->Fields(0)
      .ComoString();
}

class TnTesteLoteeSocial : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "MENSAGEMSISTEMAESOCIAL", "reference.tbl");
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALTRANSACAO", "ESOCIALXML", "ESOCIALTRANSACAORETORNO", "MENSAGEMSISTEMAESOCIAL"});
    for (auto [codigo, status] : {std::pair{140, 3}, std::pair{500, 10}})
      Conexao().Executar(
          "INSERT INTO MENSAGEMSISTEMAESOCIAL (CODIGOMSGSISTEMAESOCIAL, DESCRICAO, STATUSTRANSACAOESOCIAL) "
          "VALUES (:C, 'x', :S)",
          {{"C", codigo}, {"S", status}});
    Transacao(kLote, bookkeeping::kOperacaoLote, "ENVIOLOTEEVENTOS", "", 0);
  }
  void Transacao(std::int64_t codigo, int operacao, const std::string& evento, const std::string& id,
                 std::int64_t lote) {
    fw::TnParametros p{{"T", codigo}, {"O", operacao}, {"E", evento}, {"D", fw::TnData::DeAnoMesDia(2024, 5, 6)},
                   {"H", fw::TnDataHora::DeComponentes(2024, 5, 6, 7, 0)}};
    if (id.empty()) p.Nulo("I", fw::TnTipoCampo::String); else p.Adicionar("I", id);
    if (lote == 0) p.Nulo("L", fw::TnTipoCampo::LargeInt); else p.Adicionar("L", lote);
    Conexao().Executar(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, IDEVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO, "
        "CODIGOESOCIALTRANSACAOLOTE, NUMTENTAENVIOCONSULTALOTE) VALUES (1, :T, 1, :D, :H, 1, :O, :E, :I, 1, 7, 2, 1, "
        ":L, 1)",
        p);
  }
  void Evento(int n, int operacao = bookkeeping::kOperacaoInclusao) { Transacao(kLote + n, operacao, "S-1005", Id(n), kLote); }
  int Status(std::int64_t codigo) { return StatusTransacaoTeste(Conexao(), codigo); }
  // The transaction's occurrences: code and SEQ, in SEQ order.
  std::vector<std::pair<std::string, int>> Ocorrencias(std::int64_t transacao) {
    std::vector<std::pair<std::string, int>> r;
    auto l = Conexao().Abrir(
        "SELECT CODIGOOCORRENCIA, SEQ FROM ESOCIALTRANSACAORETORNO WHERE CODIGOESOCIALTRANSACAO = :T ORDER BY SEQ",
        {{"T", transacao}});
    for (; !l->Eof(); l->Next()) r.emplace_back(l->Fields(0).ComoString(), l->Fields(1).Valor().ComoInteger());
    return r;
  }
  std::string Recibo(std::int64_t codigo) { return ReciboTransacaoTeste(Conexao(), codigo); }
};

}  // namespace ostrel
