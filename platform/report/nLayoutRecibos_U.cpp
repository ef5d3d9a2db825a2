#include "nLayoutRecibos_U.h"

#include <string>

#include "nLayoutHolerite_U.h"

namespace report {

namespace {

constexpr const char* kAvisoFerias = R"HTML(<section class="pagina recibo-ferias">
<h1>Aviso de Férias</h1>
<table><tr><td colspan="2"><span class="rotulo">Empregador</span>{{EMPRESA}}</td><td><span class="rotulo">CNPJ</span>{{CNPJ}}</td></tr>
<tr><td><span class="rotulo">Empregado</span>{{CODIGOFUNCCONTR}} - {{NOMEFUNC}}</td><td><span class="rotulo">Cargo</span>{{CARGO}}</td><td><span class="rotulo">Admissão</span>{{DATAADM}}</td></tr></table>
<p>Comunicamos, nos termos do art. 135 da CLT, que suas férias relativas ao período aquisitivo de {{AQUISITIVOINICIO}} a {{AQUISITIVOFIM}} serão concedidas de {{GOZOINICIO}} a {{GOZOFIM}} ({{DIASFERIAS}} dias{{#DIASABONO}}, com {{DIASABONO}} dias de abono pecuniário{{/DIASABONO}}), devendo retornar ao trabalho em {{RETORNO}}.</p>
<p>Aviso dado em {{DATAAVISO}}.</p>
<div class="assinatura">Ciente do Empregado</div>
<h1>Recibo de Férias</h1>
<p>Recebi de {{EMPRESA}}, nos termos do art. 145 da CLT, a importância líquida abaixo, relativa às férias do período de gozo de {{GOZOINICIO}} a {{GOZOFIM}}, paga em {{DATAPGTO}}.</p>
)HTML";

constexpr const char* kFimRecibo = R"HTML(<div class="assinatura">{{DATAPGTO}} &nbsp; Assinatura do Empregado</div>
</section>
)HTML";

constexpr const char* kTermoRescisao = R"HTML(<section class="pagina trct">
<h1>TERMO DE RESCISÃO DO CONTRATO DE TRABALHO</h1>
<h2>Identificação do Empregador</h2>
<table><tr><td><span class="rotulo">01 CNPJ/CEI</span>{{CNPJ}}</td><td colspan="3"><span class="rotulo">02 Razão Social/Nome</span>{{EMPRESA}}</td></tr></table>
<h2>Identificação do Trabalhador</h2>
<table><tr><td><span class="rotulo">10 PIS/PASEP</span>{{PIS}}</td><td colspan="3"><span class="rotulo">11 Nome</span>{{NOMEFUNC}}</td></tr>
<tr><td><span class="rotulo">18 CPF</span>{{CPF}}</td><td><span class="rotulo">19 Data de Nascimento</span>{{DATANASC}}</td><td colspan="2"><span class="rotulo">20 Nome da Mãe</span>{{MAE}}</td></tr></table>
<h2>Dados do Contrato</h2>
<table><tr><td><span class="rotulo">21 Tipo de Contrato</span>{{TIPOCONTRATO}}</td><td colspan="2"><span class="rotulo">22 Causa do Afastamento</span>{{CAUSA}}</td><td><span class="rotulo">23 Remuneração Mês Ant.</span>{{REMMESANT}}</td></tr>
<tr><td><span class="rotulo">24 Data de Admissão</span>{{DATAADM}}</td><td><span class="rotulo">25 Data do Aviso Prévio</span>{{DATAAVPREVIO}}</td><td><span class="rotulo">26 Data de Afastamento</span>{{DATARESC}}</td><td><span class="rotulo">27 Cód. Afastamento</span>{{CODIGOAFAST}}</td></tr>
<tr><td><span class="rotulo">28 Pensão Alim. (%) (TRCT)</span>{{PENSAO}}</td><td colspan="3"><span class="rotulo">29 Categoria do Trabalhador</span>{{CATEGORIA}}</td></tr></table>
<h2>Discriminação das Verbas Rescisórias</h2>
)HTML";

constexpr const char* kFimTermo = R"HTML(<p>Data do pagamento: {{DATAPGTO}}</p>
<div class="assinatura">Assinatura do Empregador</div>
<div class="assinatura">Assinatura do Trabalhador</div>
</section>
)HTML";

constexpr const char* kResumoFolha = R"HTML(<section class="pagina resumo">
<h1>Resumo da Folha - {{ESCOPO}}</h1>
<table><tr><td colspan="2"><span class="rotulo">Empresa</span>{{EMPRESA}}</td><td><span class="rotulo">CNPJ</span>{{CNPJ}}</td>
<td><span class="rotulo">Competência</span>{{COMPETENCIA}}</td><td><span class="rotulo">Tipo de Cálculo</span>{{TIPOCALCULO}}</td><td><span class="rotulo">Empregados</span>{{QTDE}}</td></tr></table>
<table class="itens">
<thead><tr><th>Cód.</th><th>Descrição</th><th class="num">Qtde</th><th class="num">Proventos</th><th class="num">Descontos</th><th class="num">Informativos</th></tr></thead>
<tbody>
{{#ITENS}}<tr><td>{{CODIGO}}</td><td>{{DESCRICAO}}</td><td class="num">{{QTDE}}</td><td class="num">{{PROVENTO}}</td><td class="num">{{DESCONTO}}</td><td class="num">{{INFORMATIVO}}</td></tr>
{{/ITENS}}</tbody>
<tfoot><tr class="total"><td colspan="3">Totais</td><td class="num">{{TOTALPROVENTOS}}</td><td class="num">{{TOTALDESCONTOS}}</td><td></td></tr>
<tr class="total"><td colspan="4">Valor Líquido</td><td class="num">{{LIQUIDO}}</td><td></td></tr></tfoot>
</table>
<h2>Encargos do Empregador</h2>
<table><tr><td><span class="rotulo">Base INSS Empresa</span>{{BASEINSSEMP}}</td><td><span class="rotulo">INSS Empresa</span>{{INSSEMPRESA}}</td>
<td><span class="rotulo">RAT/FAP</span>{{RAT}}</td><td><span class="rotulo">Acréscimo FAP</span>{{FAP}}</td>
<td><span class="rotulo">Terceiros</span>{{TERCEIROS}}</td><td><span class="rotulo">FGTS</span>{{FGTS}}</td></tr></table>
</section>
)HTML";

}  // namespace

const TnModeloRelatorio& ModeloReciboFerias() {
  static const TnModeloRelatorio modelo(std::string(kAvisoFerias) + TrechoItensRecibo() + kFimRecibo);
  return modelo;
}

const TnModeloRelatorio& ModeloTermoRescisao() {
  static const TnModeloRelatorio modelo(std::string(kTermoRescisao) + TrechoItensRecibo() + kFimTermo);
  return modelo;
}

const TnModeloRelatorio& ModeloResumoFolha() {
  static const TnModeloRelatorio modelo(kResumoFolha);
  return modelo;
}

}  // namespace report
