#include "nLinhaVigente_U.h"

namespace fw {

namespace {

// A condition as the range conditions write it (" AND (...)") or bare.
std::string SemEInicial(const std::string& condicao) {
  const std::size_t i = condicao.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  if (condicao.size() > i + 4 && (condicao.compare(i, 4, "AND ") == 0 || condicao.compare(i, 4, "and ") == 0))
    return condicao.substr(condicao.find_first_not_of(' ', i + 4));
  return condicao.substr(i);
}

}  // namespace

TnChavesVigencia ChavesContrato(const std::string& alias) {
  return ChavesContrato(alias + ".CODIGOEMPRESA", alias + ".CODIGOFUNCCONTR");
}

TnChavesVigencia ChavesContrato(const std::string& empresa, const std::string& contrato) {
  return {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}};
}

std::string ConsultaDataVigente(const TnVigencia& v) {
  const std::string s = v.sub.empty() ? std::string() : v.sub + ".";
  std::string condicoes;
  auto e = [&condicoes](const std::string& condicao) { condicoes += (condicoes.empty() ? "" : " AND ") + condicao; };
  for (const auto& [coluna, valor] : v.chaves) e(s + coluna + " = " + valor);
  if (const std::string extra = SemEInicial(v.extra); !extra.empty()) e(extra);
  if (!v.data.empty()) e(s + v.coluna + " " + v.comparacao + " " + v.data);
  return "SELECT MAX(" + s + v.coluna + ") FROM " + v.tabela + (v.sub.empty() ? "" : " " + v.sub) +
         (condicoes.empty() ? "" : " WHERE " + condicoes);
}

std::string CondicaoVigente(const TnVigencia& v) {
  return (v.linha.empty() ? std::string() : v.linha + ".") + v.coluna + " = (" + ConsultaDataVigente(v) + ")";
}

}  // namespace fw
