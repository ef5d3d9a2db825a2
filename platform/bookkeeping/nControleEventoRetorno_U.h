#pragma once
// The return processing: keeps the totaliser (return) events of a batch
// query's reply (retornoProcessamentoLoteEventos) in the eSocial return
// tables, the only code that writes them:
//
//   TControleEventoRetorno retorno(conexao, codigoEmpresa);
//   TnResultadoEventoRetorno r = retorno.Executar(xmlDaConsulta);
//   for (const std::string& e : r.erros) ...   // the totalisers not stored
//
// Each evento of the reply names the sent event by its Id (IDEVENTO of the
// company's ESOCIALTRANSACAO). Each of its tot totalisers is validated
// against its layout and stored (nMapaEventoRetorno_U.h) in a transaction of
// its own that first removes the rows stored earlier for the same answered
// event and return kind (for the same return, where several of its kind
// answer one event: S-5503, one per worker), so a reply processed twice
// leaves the same rows; a totaliser that fails stores nothing and leaves the
// earlier rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnDMConexao;
class TnContextoHost;
}  // namespace fw

namespace bookkeeping {

struct TnResultadoEventoRetorno {
  int gravados = 0;                 // totalisers stored
  std::vector<std::string> erros;  // one per totaliser or event not stored
};

class TControleEventoRetorno {
 public:
  TControleEventoRetorno(fw::TnDMConexao& conexao, int codigoEmpresa);
  // Raises EnXmlRetorno when the reply is not a readable document (nothing
  // is stored); every other failure is reported per totaliser.
  TnResultadoEventoRetorno Executar(std::string_view xml);

 private:
  fw::TnDMConexao& conexao_;
  int empresa_;
};

}  // namespace bookkeeping
