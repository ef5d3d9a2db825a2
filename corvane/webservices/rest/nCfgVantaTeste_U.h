#pragma once
// What the tests of the configurations that publish on the document portal
// share (test programs only): a module fixture whose portal is off until
// ComVanta, which plays it with a loopback server answering the send types
// (or the status given) and keeps its token in a vault of the case's own.
#include <fstream>
#include <memory>
#include <string>

#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane::teste {

inline constexpr const char* kTiposVantaTeste =
    R"([{"nome": "Portal do Cliente", "codigo": 1}, {"nome": "E-mail", "codigo": 2}])";

class TnTesteCfgVanta : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    ambiente_ = std::make_unique<TnAmbienteRestTeste>("cfgvanta");
    fw::teste::TnTesteModulo::SetUp();
  }
  void TearDown() override {
    fw::teste::TnTesteModulo::TearDown();
    ambiente_.reset();
  }
  void ComVanta(int status = 200) {
    const std::string ca = ambiente_->pasta + "/ca.pem";
    std::ofstream(ca) << ambiente_->servidor.CertificadoPEM();
    ambiente_->variaveis.Definir(bookkeeping::kConfigAutoridadesServicos, ca);
    ambiente_->servidor.Responder([status](const fw::teste::TnPedidoRecebidoTeste&) {
      return fw::teste::TnRespostaTeste{.status = status, .corpo = kTiposVantaTeste, .tipoConteudo = "application/json"};
    });
    fw::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET VANTAURL = :U", {{"U", ambiente_->servidor.Endereco("/api")}});
    if (Linhas("SELECT COUNT(*) FROM USUARIO WHERE CODIGOUSUARIO = 0") == "0;")
      Semear("USUARIO", {{"CODIGOUSUARIO", fw::TnValor(std::int16_t{0})}, {"NOMEUSUARIO", fw::TnValor(std::string("sistema"))}});
    payroll::GuardarTokenVanta("token-do-portal");
    ASSERT_TRUE(payroll::UsaVanta());
  }
  std::unique_ptr<TnAmbienteRestTeste> ambiente_;
};

}  // namespace corvane::teste
