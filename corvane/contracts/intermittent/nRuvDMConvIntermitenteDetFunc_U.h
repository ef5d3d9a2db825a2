#pragma once
// The intermittent contracts (eSocial category 111, not dismissed) a person
// can still convoke for the convocation period being looked at, and their
// registration in one step ("Gravar Convocação"). Which period is being
// looked at is the user's own row of CODIGOCONVOCACAODET, replaced by
// AtualizarConvocacaoAjax: the period screen replaces it as its row
// changes, the free input "Convocação" does so on this screen alone. A
// contract is listed while it is not registered (FUNCCONTRINTERMITENTE, by
// company and contract) for that period and was admitted no later than the
// period's end. The registration writes FUNCCONTRINTERMITENTE rows in one
// transaction: accepted, received, in the establishment, typed, called for
// the period's start and paid on the last day of its start month; the
// first failure leaves none of them.
#include <string>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nTextosGrade_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kClasseConvIntermitenteDetFunc = "TnRuvDMConvIntermitenteDetFunc";
inline constexpr const char* kMsgDadosTemporariosAtualizados = "Dados temporários atualizados com sucesso";

// The user's period row replaced by this one, in transaction 1. Never
// raises: a failure is rolled back and answered "Erro: " + its message.
std::string AtualizarConvocacaoAjax(int empresa, int convocacao, fw::TnData inicial, fw::TnData final);

// A listed contract handed to the registration.
struct TnContratoConvocavel {
  int contrato = 0;
  fw::TnData admissao;
};

// Registers the contracts for the user's period (those admitted before its
// end), all in one statement block of one transaction 1; on the first
// failure everything is rolled back and the error goes on. The rows
// written; none without a period row of the user.
int GravarConvocacaoFuncionarios(const std::vector<TnContratoConvocavel>& contratos);

// Read only: every dataset action off; the contracts to register are typed
// in the free input "Selecionados" (codes and ranges, "1-5,8"), or the row
// the action runs on when it is empty. The selection column shows "Sim" on
// the rows typed there.
class TnRuvDMConvIntermitenteDetFunc : public fw::TnDMClientDataSet, public fw::ITnTextosGrade {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  // The listed contracts are never written here: the class's facts name no
  // table (a period's deletion takes none of them), the definitions are
  // the contracts'.
  std::string TabelaPrincipal() const override { return "FUNCCONTRATO"; }
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  bool TextoDaCelula(int linha, const fw::TnField& campo, std::string& texto) override;

  // The company's period of that code becomes the one looked at: the
  // user's row replaced, the list read again. A period that does not exist
  // lists nothing.
  void MostrarConvocacao(int empresa, int convocacao);

 protected:
  bool RegrasSoDosCamposPresentes() const override { return true; }

 private:
  void GravarFunc();
  std::vector<TnContratoConvocavel> ContratosEntregues() const;
  void AtualizarConvocados();
};

}  // namespace corvane

namespace nRuvDMConvIntermitenteDetFunc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMConvIntermitenteDetFunc_U
