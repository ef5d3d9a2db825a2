#pragma once
// What the tests of the payroll-loan import share (test programs only): the
// listing's header line and a file written into the case's temporary folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace corvane::teste {

inline constexpr const char* kCabecalhoCSVConsignado =
    "ifConcessoraCodigo;ifConcessoraDescricao;contrato;cpf;matricula;inscricaoEmpregadorCodigo;"
    "inscricaoEmpregadorDescricao;numeroInscricaoEmpregador;nomeTrabalhador;nomeEmpregador;dataInicioContrato;"
    "dataFimContrato;competenciaInicioDesconto;competenciaFimDesconto;totalParcelas;valorParcela;valorEmprestimo;"
    "valorLiberado;quantidadePagamentos;quantidadeEscrituracoes;categoriaTrabalhadorCodigo;"
    "categoriaTrabalhadorDescricao;competencia;inscricaoEstabelecimentoCodigo;inscricaoEstabelecimentoDescricao;"
    "numeroInscricaoEstabelecimento\n";

// The file's path.
inline std::string ArquivoConsignadoTeste(const std::string& nome, const std::string& conteudo) {
  const auto pasta = std::filesystem::path(::testing::TempDir()) / ("consignado_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  const std::string arquivo = (pasta / nome).string();
  std::ofstream(arquivo, std::ios::binary) << conteudo;
  return arquivo;
}

}  // namespace corvane::teste
