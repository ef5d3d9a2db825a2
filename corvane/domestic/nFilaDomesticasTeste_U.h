#pragma once
// The domestic queue on loopback for the tests: a scripted HTTPS server
// whose address and authority are the installation's queue settings while
// the object lives (the settings are removed and the folder with it).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "nRuvServicoFilaDomesticas_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"

namespace corvane::teste {

class TnFilaDomesticasLoopback {
 public:
  explicit TnFilaDomesticasLoopback(const std::string& nome)
      : pasta_(std::filesystem::path(::testing::TempDir()) / (nome + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(pasta_);
    servidor_ = std::make_unique<fw::teste::TnServidorHTTPSTeste>((pasta_ / "servidor").string());
    std::ofstream(pasta_ / "ca.pem") << servidor_->CertificadoPEM();
    ::setenv(kConfigFilaDomesticas.varUrl, servidor_->Endereco("/api").c_str(), 1);
    ::setenv(kConfigFilaDomesticas.varCA, (pasta_ / "ca.pem").c_str(), 1);
  }
  ~TnFilaDomesticasLoopback() {
    ::unsetenv(kConfigFilaDomesticas.varUrl);
    ::unsetenv(kConfigFilaDomesticas.varCA);
    servidor_.reset();
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
  }
  TnFilaDomesticasLoopback(const TnFilaDomesticasLoopback&) = delete;
  TnFilaDomesticasLoopback& operator=(const TnFilaDomesticasLoopback&) = delete;

  fw::teste::TnServidorHTTPSTeste& Servidor() { return *servidor_; }

 private:
  std::filesystem::path pasta_;
  std::unique_ptr<fw::teste::TnServidorHTTPSTeste> servidor_;
};

}  // namespace corvane::teste
