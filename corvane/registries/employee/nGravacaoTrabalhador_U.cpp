/*
 * Writes a new worker's row under a code that another session may take at the same moment, and
 * supplies the contract code and SEFIP entry that go with it. InserirTrabalhadorComCodigoLivre
 * owns the retry loop and asks its caller for each new code, so the caller's aoTrocar has to carry
 * that code wherever else it is kept. TnRegistroINS holds a registry module for the length of one
 * write. Everything works on the connection and modules of the current TnContextoHost.
 */
#include "nGravacaoTrabalhador_U.h"

#include <stdexcept>
#include <thread>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nAlteracaoSefip_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr std::int64_t kMaiorCodigoContratoTrabalhador = 999999999;
constexpr int kAlteracaoSefipCadastroNovoTrabalhador = 999;
constexpr const char* kPontoCodigoLivreTrabalhador = "CODIGOLIVREINS";
constexpr const char* kSufixoRegistroINS = "INS";
}  // namespace

void InserirTrabalhadorComCodigoLivre(const std::string& sql, TnParametros& p, std::string_view parametroCodigo,
                                      const std::function<std::int64_t()>& proximo,
                                      const std::function<void(std::int64_t)>& aoTrocar, const char* mensagem,
                                      std::chrono::milliseconds pausa) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  for (int tentativa = 0;; ++tentativa) {
    conexao.CriarPontoSalvamento(kPontoCodigoLivreTrabalhador);
    try {
      conexao.Executar(sql, p);
      conexao.LiberarPonto(kPontoCodigoLivreTrabalhador);
      return;
    } catch (const std::exception& e) {
      conexao.DesfazerAtePonto(kPontoCodigoLivreTrabalhador);
      if (ErroBanco(e) != ebChaveDuplicada) throw;
      // tentativa starts at 0 and is tested after the insert has failed, so with a limit of 10 the
      // insert runs at most 11 times: the first run and 10 retries.
      if (tentativa >= kTentativasCodigoTrabalhador) throw std::runtime_error(mensagem);
    }
    // Whoever took the code may not have committed yet: a moment for it.
    std::this_thread::sleep_for(pausa);
    const std::int64_t novo = proximo();
    p.Adicionar(parametroCodigo, static_cast<std::int32_t>(novo));
    aoTrocar(novo);
  }
}

TnRegistroINS::TnRegistroINS(std::string_view classe)
    : instancias_(InstanciasDM(TnContextoHost::Atual())),
      dm_(dynamic_cast<TnDMClientDataSet&>(instancias_.CriarDM(classe, nullptr, kSufixoRegistroINS))) {}

TnRegistroINS::~TnRegistroINS() {
  try {
    // An edit left open by a failed save is cancelled before the module is destroyed. The
    // destructor may run while an exception unwinds, so an error raised in here is swallowed.
    if (dm_.nClientDataSet().Active() && dm_.nClientDataSet().State() != TnDataSetState::dsBrowse)
      dm_.nClientDataSet().Cancel();
    dm_.UsarSQLDoModulo();
  } catch (...) {
  }
  instancias_.DestruirDM(&dm_);
}

std::int64_t ProximoCodigoContratoTrabalhador(int codigoEmpresa) {
  return PegarProximoCodigo("FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :E", {{"E", codigoEmpresa}}, 1,
                            kMaiorCodigoContratoTrabalhador);
}

void RegistrarCadastroNovoSefip(int codigoEmpresa, int codigoFuncContr) {
  const TnData hoje = TnData::Hoje();
  // On day 17 this adds 1 - 17 = -16 days, which lands on day 1 of the same month.
  payroll::InserirAlteracaoSefip(TnContextoHost::Atual().Conexao(), codigoEmpresa, codigoFuncContr,
                                 hoje.SomarDias(1 - hoje.Dia()), kAlteracaoSefipCadastroNovoTrabalhador,
                                 kConteudoSefipCadastroNovo, 1);
}

}  // namespace corvane
