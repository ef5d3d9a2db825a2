#include "nRuvSFuncoes_U.h"

#include <cstdint>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"

namespace payroll {

using namespace fw;

namespace {

// The next code point of UTF-8 text (0xFFFD for a malformed byte).
std::uint32_t ProximoPonto(std::string_view texto, std::size_t& i) {
  const auto c = static_cast<unsigned char>(texto[i++]);
  if (c < 0x80) return c;
  const int seguintes = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
  if (seguintes == 0) return 0xFFFD;
  std::uint32_t ponto = seguintes == 1 ? c & 0x1F : seguintes == 2 ? c & 0x0F : c & 0x07;
  for (int k = 0; k < seguintes; ++k) {
    if (i >= texto.size() || (static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) return 0xFFFD;
    ponto = (ponto << 6) | (static_cast<unsigned char>(texto[i++]) & 0x3F);
  }
  return ponto;
}

// A Latin-1 letter as its upper-case ASCII base letter; 0 when it is none.
char LetraBase(std::uint32_t p) {
  if (p >= 'a' && p <= 'z') return static_cast<char>(p - 'a' + 'A');
  if (p >= 'A' && p <= 'Z') return static_cast<char>(p);
  if (p < 0xC0 || p > 0xFF || p == 0xD7 || p == 0xF7) return 0;
  static constexpr char kBase[] =
      "AAAAAAACEEEEIIII"   // C0-CF
      "DNOOOOO\0OUUUUYTS"  // D0-DF
      "AAAAAAACEEEEIIII"   // E0-EF
      "DNOOOOO\0OUUUUYTY"; // F0-FF
  return kBase[p - 0xC0];
}

}  // namespace

std::string ExcluiSimb(std::string_view texto, int modo, bool ajustar, std::size_t tamanho, char preenchimento) {
  std::string saida;
  for (std::size_t i = 0; i < texto.size();) {
    const std::uint32_t p = ProximoPonto(texto, i);
    char c = LetraBase(p);
    if (!c && p == ' ') c = ' ';
    if (!c && modo == 2) {
      const bool mantido = (p >= '0' && p <= '9') || p == '.' || p == ',' || p == '-' || p == '/' || p == '&';
      c = mantido ? static_cast<char>(p) : ' ';
    }
    if (!c) continue;
    if (c == ' ' && (saida.empty() || saida.back() == ' ')) continue;
    saida.push_back(c);
  }
  while (!saida.empty() && saida.back() == ' ') saida.pop_back();
  if (ajustar && tamanho > 0) saida.resize(tamanho, preenchimento);
  return saida;
}

namespace {

// A column of the company's option in force at the date (the latest
// DATAOPCAO on or before it); null when the company has none.
TnValor ValorOpcaoEmVigor(TnDMConexao& conexao, std::string_view coluna, int codigoEmpresa, TnData data) {
  auto ds = conexao.Abrir(
      "SELECT O." + std::string(coluna) +
          " FROM CFGEMPRESARUVOPCAO O WHERE O.CODIGOEMPRESA = :E AND O.DATAOPCAO = (SELECT "
          "MAX(X.DATAOPCAO) FROM CFGEMPRESARUVOPCAO X WHERE X.CODIGOEMPRESA = :E AND X.DATAOPCAO <= :D)",
      {{"E", codigoEmpresa}, {"D", data}}, 1);
  return ds->IsEmpty() ? TnValor() : ds->Valor(0);
}

}  // namespace

int PegarPorteEmp(TnDMConexao& conexao, int codigoEmpresa, TnData data) {
  return InteiroOuZero(ValorOpcaoEmVigor(conexao, "PORTEEMP", codigoEmpresa, data));
}

int PegarQuebraGPS(TnDMConexao& conexao, int codigoEmpresa, TnData data) {
  return InteiroOuZero(ValorOpcaoEmVigor(conexao, "QUEBRAGPS", codigoEmpresa, data));
}

TnData PegarDataOpcaoEmpresa(TnDMConexao& conexao, int codigoEmpresa, TnData data) {
  return DataOuVazia(ValorOpcaoEmVigor(conexao, "DATAOPCAO", codigoEmpresa, data));
}

// ---------------------------------------------------------------- report parameter texts

std::vector<std::string> GetParamsToList(std::string_view texto) {
  std::vector<std::string> lista;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    std::string_view linha = texto.substr(inicio, fim - inicio);
    inicio = fim + 1;
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    if (!linha.empty() && linha.front() == '[') continue;
    const std::size_t igual = linha.find('=');
    if (igual == std::string_view::npos) continue;
    lista.emplace_back(linha.substr(0, igual));
    lista.emplace_back(linha.substr(igual + 1));
  }
  return lista;
}

std::string SetListToParams(std::string_view secao, const std::vector<std::string>& lista) {
  std::string texto = "[" + std::string(secao) + "]\r\n";
  for (std::size_t i = 0; i + 1 < lista.size(); i += 2) texto += lista[i] + "=" + lista[i + 1] + "\r\n";
  return texto;
}

}  // namespace payroll
