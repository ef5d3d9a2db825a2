#pragma once
// The income tax the payroll withheld, one row per contract, origin and
// sequence: the calculations write it, the user may type or correct a row.
// The tax code is restricted to the IRRF group and proposed from the
// contract's type; an intermittent row names a convocation paid in its
// competence.
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"

namespace corvane {

inline constexpr int kImpostoIRRFTrabalho = 561;
inline constexpr int kImpostoIRRFDiretor = 588;
// TIPOCONTR of a director's contract type.
inline constexpr const char* kTipoContrDiretor = "09";
inline constexpr int kOrigemDadoDigitado = 2;
inline constexpr const char* kSelecaoIRRFFolha =
    "CodigoEmpresa;DataPgto_MAIORIGUAL;DataPgto_MENORIGUAL;DataDem_MAIORIGUAL";

// "Código de convocação (c) inexistente para:" and the row's company,
// contract and competence, each on its own line.
std::string MsgConvocacaoInexistente(const fw::TnValor& convocacao, const fw::TnValor& empresa, const fw::TnValor& contrato,
                                     const fw::TnData& compet);

class TnRuvDMIRRFFolha : public fw::TnDMClientDataSetRescisao {
 public:
  TnRuvDMIRRFFolha();

  std::string PegarVerificaSelecao() const override { return kSelecaoIRRFFolha; }
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

 private:
  void LigarControle();
  void CriarBotaoExecutar();
  void ProporImposto();
  void ChecarConvocacao();

  std::unique_ptr<payroll::TnControleImposto> controle_;
};

// The workers' IRRF with their names, selected as the module.
class TnRuvDCIRRFFolha : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoIRRFFolha; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
};

// The variation the IRRF table in force at `data` gives the tax code; 0 when
// no table names the code.
int VariacaoImpostoIRRF(int codigoImposto, const fw::TnData& data);

}  // namespace corvane

namespace nRuvDMIRRFFolha_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIRRFFolha_U
