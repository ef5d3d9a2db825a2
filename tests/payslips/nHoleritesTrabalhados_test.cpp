// The table of worked payslips (README.md here): each case file is entered
// through the command line on its own copy of the demo database, as a clerk
// types it, and every item it expects is compared to the cent with what
// `tavirel calc` answered. One case a test, on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nShellTeste_U.h"

namespace nHoleritesTrabalhados_test {

namespace {

namespace fs = std::filesystem;

// A line of a case: a command of the host, or an expected item.
struct TnLinhaCaso {
  int numero = 0;
  std::vector<std::string> palavras;
};

struct TnCaso {
  std::string nome;  // the file's name without ".case"
  std::vector<TnLinhaCaso> linhas;
};

// Words as a shell splits them: blanks separate, double quotes hold blanks.
std::vector<std::string> Palavras(const std::string& linha, int numero, const std::string& arquivo) {
  std::vector<std::string> r;
  std::string atual;
  bool aspas = false, tem = false;
  for (char c : linha) {
    if (c == '"') {
      aspas = !aspas;
      tem = true;
    } else if (!aspas && (c == ' ' || c == '\t')) {
      if (tem) r.push_back(atual);
      atual.clear();
      tem = false;
    } else {
      atual += c;
      tem = true;
    }
  }
  if (aspas) throw std::runtime_error(arquivo + ":" + std::to_string(numero) + ": aspas sem fechar");
  if (tem) r.push_back(atual);
  return r;
}

TnCaso LerCaso(const fs::path& arquivo) {
  TnCaso caso{arquivo.stem().string(), {}};
  std::ifstream in(arquivo);
  std::string linha;
  for (int numero = 1; std::getline(in, linha); ++numero) {
    const auto inicio = linha.find_first_not_of(" \t\r");
    if (inicio == std::string::npos || linha[inicio] == '#') continue;
    auto palavras = Palavras(linha.substr(inicio), numero, arquivo.filename().string());
    // A comment after the words ("expect 2 10 204,55  # 10 h x 13,64 x 1,5").
    const auto comentario = std::find(palavras.begin(), palavras.end(), "#");
    palavras.erase(comentario, palavras.end());
    if (!palavras.empty()) caso.linhas.push_back({numero, std::move(palavras)});
  }
  return caso;
}

std::vector<std::string> NomesDosCasos() {
  std::vector<std::string> nomes;
  for (const auto& f : fs::directory_iterator(HOLERITES_DIR))
    if (f.path().extension() == ".case") nomes.push_back(f.path().stem().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

// "1.234,56" as cents; nullopt when it is no amount so written.
std::optional<long long> Centavos(const std::string& texto) {
  std::string digitos;
  bool negativo = false;
  std::size_t virgula = std::string::npos;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '-' && i == 0) negativo = true;
    else if (c == '.') continue;
    else if (c == ',' && virgula == std::string::npos) virgula = digitos.size();
    else if (c >= '0' && c <= '9') digitos += c;
    else return std::nullopt;
  }
  if (digitos.empty() || virgula == std::string::npos || digitos.size() - virgula != 2) return std::nullopt;
  const long long v = std::stoll(digitos);
  return negativo ? -v : v;
}

std::string TextoCentavos(long long c) {
  const bool negativo = c < 0;
  if (negativo) c = -c;
  std::string inteiro = std::to_string(c / 100);
  for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(static_cast<std::size_t>(i), ".");
  const long long resto = c % 100;
  return (negativo ? "-" : "") + inteiro + "," + (resto < 10 ? "0" : "") + std::to_string(resto);
}

std::string LerArquivo(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class HoleriteTrabalhado : public ::testing::TestWithParam<std::tuple<std::string, int>> {
 protected:
  // Runs `tavirel ARGS --database DB`; its exit, standard output and error.
  int Tavirel(std::vector<std::string> argumentos, std::string& saida, std::string& erros) {
    argumentos.push_back("--database");
    argumentos.push_back(banco_);
    std::string comando = fw::teste::Aspas(TAVIREL_EXE);
    for (const auto& a : argumentos) comando += " " + fw::teste::Aspas(a);
    const fs::path pasta = fs::temp_directory_path();
    const fs::path out = pasta / ("holerite-" + std::to_string(::getpid()) + ".out");
    const fs::path err = pasta / ("holerite-" + std::to_string(::getpid()) + ".err");
    comando += " </dev/null >" + fw::teste::Aspas(out.string()) + " 2>" + fw::teste::Aspas(err.string());
    const int status = std::system(comando.c_str());
    saida = LerArquivo(out);
    erros = LerArquivo(err);
    fs::remove(out);
    fs::remove(err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string banco_;
};

TEST_P(HoleriteTrabalhado, CalculaComoAMaoOCalculou) {
  const auto& [nome, motor] = GetParam();
  const TnCaso caso = LerCaso(fs::path(HOLERITES_DIR) / (nome + ".case"));
  auto banco = fw::teste::BancoDemoTemporario(motor);
  if (!banco) GTEST_SKIP() << "sem servidor PostgreSQL (TAVIREL_TEST_PG)";
  banco_ = *banco;
  const std::string arquivo = nome + ".case";
  // The last calculation's items: contract -> pay item -> cents, with its description.
  std::map<int, std::map<int, std::pair<long long, std::string>>> calculados;
  bool calculou = false;
  std::vector<std::string> diferencas;
  for (const auto& l : caso.linhas) {
    const std::string onde = arquivo + ":" + std::to_string(l.numero);
    const auto& p = l.palavras;
    if (p[0] == "tavirel") {
      std::vector<std::string> argumentos(p.begin() + 1, p.end());
      ASSERT_FALSE(argumentos.empty()) << onde << ": tavirel sem comando";
      const bool calc = argumentos[0] == "calc";
      if (calc) {
        argumentos.push_back("--format");
        argumentos.push_back("json");
      }
      std::string saida, erros;
      const int codigo = Tavirel(argumentos, saida, erros);
      ASSERT_EQ(codigo, 0) << onde << ": o comando falhou\n" << saida << erros;
      if (!calc) continue;
      calculados.clear();
      calculou = true;
      // A payroll answers a list of contracts, a receipt or a termination its one contract.
      auto json = nlohmann::json::parse(saida);
      if (json.is_object()) json = nlohmann::json::array({json});
      for (const auto& contrato : json) {
        auto& itens = calculados[contrato["contract"].get<int>()];
        for (const auto& item : contrato["items"])
          itens[item["code"].get<int>()] = {std::llround(item["value"].get<double>() * 100),
                                            item["description"].get<std::string>()};
        for (const auto& aviso : contrato.value("warnings", nlohmann::json::array()))
          diferencas.push_back(onde + ": contrato " + std::to_string(contrato["contract"].get<int>()) +
                               ", aviso do cálculo: " + aviso.get<std::string>());
      }
    } else if (p[0] == "expect") {
      ASSERT_EQ(p.size(), 4u) << onde << ": expect CONTRATO EVENTO VALOR";
      ASSERT_TRUE(calculou) << onde << ": expect antes de um tavirel calc";
      const int contrato = std::stoi(p[1]), evento = std::stoi(p[2]);
      const auto esperado = p[3] == "-" ? std::nullopt : Centavos(p[3]);
      ASSERT_TRUE(p[3] == "-" || esperado) << onde << ": valor " << p[3] << " não se lê como 1.234,56";
      const auto c = calculados.find(contrato);
      const auto i = c == calculados.end() ? nullptr : [&]() -> const std::pair<long long, std::string>* {
        auto it = c->second.find(evento);
        return it == c->second.end() ? nullptr : &it->second;
      }();
      const std::string item = "contrato " + std::to_string(contrato) + ", evento " + std::to_string(evento);
      if (!esperado && i)
        diferencas.push_back(onde + ": " + item + " (" + i->second + "): esperado nenhum, calculado " +
                             TextoCentavos(i->first));
      else if (esperado && !i)
        diferencas.push_back(onde + ": " + item + ": esperado " + TextoCentavos(*esperado) + ", não calculado");
      else if (esperado && i->first != *esperado)
        diferencas.push_back(onde + ": " + item + " (" + i->second + "): esperado " + TextoCentavos(*esperado) +
                             ", calculado " + TextoCentavos(i->first) + " (diferença " +
                             TextoCentavos(i->first - *esperado) + ")");
    } else {
      FAIL() << onde << ": linha desconhecida (tavirel ... ou expect ...): " << p[0];
    }
  }
  std::string texto;
  for (const auto& d : diferencas) texto += d + "\n";
  EXPECT_TRUE(diferencas.empty()) << texto;
}

std::string NomeDoCaso(const ::testing::TestParamInfo<std::tuple<std::string, int>>& info) {
  std::string nome = std::get<0>(info.param);
  std::replace_if(nome.begin(), nome.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return nome + (std::get<1>(info.param) == fw::teste::kFirebird ? "_Firebird" : "_PostgreSQL");
}

INSTANTIATE_TEST_SUITE_P(Holerites, HoleriteTrabalhado,
                         ::testing::Combine(::testing::ValuesIn(NomesDosCasos()),
                                            ::testing::Values(fw::teste::kFirebird, fw::teste::kPostgreSQL)),
                         NomeDoCaso);

}  // namespace
}  // namespace nHoleritesTrabalhados_test
